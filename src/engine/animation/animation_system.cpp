/*
 * Keeps references to the registered animators and effects and advances them each frame, animators
 * first. References that have become empty are dropped at the start of the pass, and those whose
 * object is not live are passed over but stay registered.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_effect.h"
#include "engine/runtime.h"

namespace engine {
namespace {

bool live(const Object& o) { return o.scene() && o.activeInHierarchy() && !o.destroyRequested(); }

}  // namespace

void AnimationSystem::add(Animator& animator) { animators_.push_back(animator.ref<Animator>()); }

void AnimationSystem::add(ParticleEffect& effect) { effects_.push_back(effect.ref<ParticleEffect>()); }

void AnimationSystem::afterUpdate(Runtime& rt) {
    std::erase_if(animators_, [](const Ref<Animator>& a) { return a.empty(); });
    std::erase_if(effects_, [](const Ref<ParticleEffect>& e) { return e.empty(); });
    double dt = rt.time().deltaTime;
    // A pose may switch objects on and wake more animators: walk a snapshot.
    auto animators = animators_;
    for (auto& ref : animators) {
        auto a = ref.lock();
        if (a && a->objectPtr() && a->isActiveAndEnabled() && live(a->object())) a->advance(dt);
    }
    // Copied after the animators have run, so an effect added while they were posing is still
    // simulated this frame.
    auto effects = effects_;
    for (auto& ref : effects) {
        auto e = ref.lock();
        if (e && e->objectPtr() && live(e->object())) e->simulate(static_cast<float>(dt));
    }
}

}  // namespace engine
