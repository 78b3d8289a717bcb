#include "engine/animation/animation_module.h"

#include <memory>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_effect.h"
#include "engine/runtime.h"

namespace engine {

void installAnimationModule(Runtime& rt) {
    rt.registry().add<Animator>("Animator");
    rt.registry().add<ParticleEffect>("ParticleEffect");
    if (!rt.system<AnimationSystem>()) rt.addSystem(std::make_unique<AnimationSystem>());
}

}  // namespace engine
