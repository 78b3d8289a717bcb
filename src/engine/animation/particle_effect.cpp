/*
 * Simulates a particle emitter and draws it as UI quads. simulate() drives it: it ages and moves
 * the particles, removes the expired ones, then turns the elapsed time into a number of new ones
 * for emit() to create. draw() just reads the list and derives colour and size from each
 * particle's age. play() and stop() switch emission, while particles in flight carry on unless
 * stop() is told to clear them.
 */
#include "engine/animation/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/animation/animation_system.h"
#include "engine/assets.h"
#include "engine/runtime.h"
#include "engine/ui/ui_draw_context.h"

namespace engine {
namespace {

Color mix(const Color& a, const Color& b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

}  // namespace

void ParticleEffect::visitFields(FieldVisitor& v) {
    TexturedGraphic::visitFields(v);
    v.field("playOnAwake", playOnAwake);
    v.field("loop", loop);
    v.field("duration", duration);
    v.field("rate", rate);
    v.field("burst", burst);
    v.field("maxParticles", maxParticles);
    v.field("lifetime", lifetime);
    v.field("startSpeed", startSpeed);
    v.field("speedSpread", speedSpread);
    v.field("direction", direction);
    v.field("spread", spread);
    v.field("gravity", gravity);
    v.field("emitterSize", emitterSize);
    v.field("startColor", startColor);
    v.field("endColor", endColor);
    v.field("startSize", startSize);
    v.field("endSize", endSize);
}

void ParticleEffect::describe(nlohmann::json& out) const {
    out["particles"] = {{"playing", isPlaying()}, {"count", particles_.size()}};
}

void ParticleEffect::onAttached() {
    if (auto* rt = Runtime::currentOrNull())
        if (auto* system = rt->system<AnimationSystem>()) system->add(*this);
}

// Seeded on first use with one draw from the runtime's generator, so the order in which effects
// first emit decides which seed each gets. Without a runtime the seed stays 0.
Random& ParticleEffect::random() {
    if (!seeded_) {
        seeded_ = true;
        if (auto* rt = Runtime::currentOrNull()) random_ = Random(rt->random().next());
    }
    return random_;
}

// Particles still in flight are kept and count against maxParticles, so a restart may cut the
// burst short. Setting awoken_ here stops the first simulate() from firing a second burst.
void ParticleEffect::play() {
    awoken_ = true;
    emitting_ = true;
    emitted_ = 0;
    owed_ = 0;
    emit(burst);
}

void ParticleEffect::stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

// Particles beyond maxParticles are dropped, not postponed.
void ParticleEffect::emit(int n) {
    Random& r = random();
    for (int i = 0; i < n && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        p.position = {r.range(-0.5f, 0.5f) * emitterSize.x, r.range(-0.5f, 0.5f) * emitterSize.y};
        // Half the fan lies on each side: direction 90 with spread 30 gives 75 to 105 degrees.
        float angle = (direction + r.range(-0.5f, 0.5f) * spread) * 3.14159265358979f / 180.f;
        float speed = startSpeed * (1 + r.range(-1.f, 1.f) * std::clamp(speedSpread, 0.f, 1.f));
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The floor keeps draw() from dividing by zero.
        p.lifetime = std::max(lifetime, 1e-3f);
        particles_.push_back(p);
    }
}

void ParticleEffect::simulate(float seconds) {
    if (!awoken_ && playOnAwake) play();
    awoken_ = true;
    for (auto& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    // Removing before emitting frees room under maxParticles for this frame's particles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    // Emission up to the end of the duration; a looping effect never ends.
    float span = seconds;
    // Counts just the part of the frame before the end: at 0.9 s of a 1 s duration, a 0.25 s frame
    // emits for 0.1 s.
    if (!loop) span = std::clamp(duration - emitted_, 0.f, seconds);
    emitted_ += seconds;
    owed_ += rate * span;
    // A hair of tolerance, so rate × duration particles come out in full
    // despite frame times that do not add up exactly.
    int due = static_cast<int>(std::floor(owed_ + 1e-4f));
    // The fraction carries over: rate 10 over 0.25 s owes 2.5, so 2 come out and 0.5 waits. The
    // tolerance can leave this slightly negative, which the next frame evens out.
    owed_ -= static_cast<float>(due);
    emit(due);
    if (!loop && emitted_ >= duration) emitting_ = false;
}

void ParticleEffect::draw(UiDrawContext& context) {
    if (particles_.empty()) return;
    Texture* tex = mainTexture();
    for (const auto& p : particles_) {
        float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        float size = lerp(startSize, endSize, t);
        Color c = mix(startColor, endColor, t) * color;
        if (c.a <= 0 || size <= 0) continue;
        Rect quad{p.position.x - size / 2, p.position.y - size / 2, size, size};
        context.addQuad(tex, quad, {0, 0, 1, 1}, Color32::from(c));
    }
}

}  // namespace engine
