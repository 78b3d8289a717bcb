// ParticleEffect: a simple particle emitter drawn on the UI canvas as one
// quad per particle (textured when "texture" names a picture), in the tree
// order of its object like any other graphic.
//
//   { "type": "ParticleEffect", "rate": 30, "burst": 12, "lifetime": 1.2,
//     "startSpeed": 300, "direction": 90, "spread": 60, "gravity": [0, -600],
//     "startColor": "#ffd24a", "endColor": "#ff4a4a00", "startSize": 24, "endSize": 6 }
//
// Particles live in the object's local space (they move with it), start at
// its pivot (or anywhere in `emitterSize` around it), fly off at
// `startSpeed` (± speedSpread, a fraction) in `direction` (degrees,
// counter-clockwise from +x; 90 is up) ± spread / 2, fall with `gravity`
// (canvas units per second²), and over their `lifetime` blend from the start
// colour and size to the end ones; the graphic's colour tints them all.
// play() emits `burst` particles at once and then `rate` per second, for
// `duration` seconds unless the effect loops. The AnimationSystem moves
// effects on with the scaled frame time; randomness comes from the engine,
// so a seeded run shows the same particles.
#pragma once
#include <vector>

#include "engine/random.h"
#include "engine/ui/textured_graphic.h"

namespace engine {

class ParticleEffect : public TexturedGraphic {
public:
    ParticleEffect() { raycastTarget = false; }

    bool playOnAwake = true;  // starts the first time it is moved on while active
    bool loop = true;
    float duration = 1;  // seconds of emission when it does not loop
    float rate = 10;     // particles per second
    int burst = 0;       // particles at once when it starts
    int maxParticles = 200;
    float lifetime = 1;
    float startSpeed = 200;
    float speedSpread = 0;  // 0..1: the speed varies by up to this fraction
    float direction = 90;
    float spread = 30;  // degrees, the whole fan
    Vec2 gravity{0, 0};
    Vec2 emitterSize{0, 0};
    Color startColor = Color::white();
    Color endColor = {1, 1, 1, 0};
    float startSize = 16;
    float endSize = 16;

    void visitFields(FieldVisitor& v) override;
    void describe(nlohmann::json& out) const override;
    void onAttached() override;
    void draw(UiDrawContext& context) override;

    void play();
    // Stops emitting; the particles in flight finish their lives unless cleared.
    void stop(bool clear = false);
    // Emits n particles now (even when stopped).
    void emit(int n);
    // Emitting (play() was called, and the duration has not run out).
    bool isPlaying() const { return emitting_; }
    // Emitting, or particles still in flight.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    std::size_t particleCount() const { return particles_.size(); }

    // Moves every particle on and emits what is due (the AnimationSystem calls it).
    void simulate(float seconds);

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    Random& random();

    std::vector<Particle> particles_;
    bool awoken_ = false;
    bool emitting_ = false;
    float emitted_ = 0;  // seconds since play()
    float owed_ = 0;     // fraction of a particle due at the rate
    Random random_{0};
    bool seeded_ = false;
};

}  // namespace engine
