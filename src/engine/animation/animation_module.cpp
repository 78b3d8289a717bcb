/*
 * Registers both animation components under their names, makes Play and Stop callable on
 * ParticleEffect, and adds the system that advances them.
 */
#include "engine/animation/animation_module.h"

#include <memory>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_effect.h"
#include "engine/runtime.h"

namespace engine {

void installAnimationModule(Runtime& rt) {
    rt.registry().add<Animator>("Animator");
    rt.registry().add<ParticleEffect>("ParticleEffect").method("Play", &ParticleEffect::play);
    rt.registry().addMethod("ParticleEffect", "Stop", [](Component& c) { static_cast<ParticleEffect&>(c).stop(); });
    // Looked up first, so that installing twice does not add a second system.
    if (!rt.system<AnimationSystem>()) rt.addSystem(std::make_unique<AnimationSystem>());
}

}  // namespace engine
