/*
 * Forwards play, stop and is-playing requests to the particle effect found through a host object.
 * When the engine has no particle effect header, do-nothing versions are compiled instead, so
 * callers build either way.
 */
#include "core/particle_control.h"

#include "engine/object.h"

#if __has_include("engine/animation/particle_effect.h")
#include "engine/animation/particle_effect.h"
// Selects which set of definitions below is compiled; both sets must keep the same signatures as
// the header.
#define SC_HAS_PARTICLE_EFFECT 1
#endif

namespace core {

#ifdef SC_HAS_PARTICLE_EFFECT
namespace {
// Looked up anew on every call, so no pointer to the effect is kept between calls.
engine::ParticleEffect* effectOf(const engine::Ref<engine::Object>& host) {
    engine::Object* o = host.get();
    return o ? o->getComponentInChildren<engine::ParticleEffect>(true) : nullptr;
}
}  // namespace

void playParticles(const engine::Ref<engine::Object>& host) {
    if (auto* e = effectOf(host)) e->play();
}
void stopParticles(const engine::Ref<engine::Object>& host) {
    if (auto* e = effectOf(host)) e->stop();
}
bool particlesPlaying(const engine::Ref<engine::Object>& host) {
    auto* e = effectOf(host);
    return e && e->isPlaying();
}
#else
void playParticles(const engine::Ref<engine::Object>&) {}
void stopParticles(const engine::Ref<engine::Object>&) {}
bool particlesPlaying(const engine::Ref<engine::Object>&) { return false; }
#endif

}  // namespace core
