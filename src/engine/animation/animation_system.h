// AnimationSystem: moves the animators and particle effects of the loaded
// scenes on once a frame, after update() and the routines and before
// lateUpdate(), so late code sees this frame's pose.
#pragma once
#include <vector>

#include "engine/engine_system.h"
#include "engine/handle.h"

namespace engine {

class Animator;
class ParticleEffect;

class AnimationSystem : public EngineSystem {
public:
    // Animators join when they wake, effects when they are attached;
    // destroyed ones drop out by themselves.
    void add(Animator& animator);
    void add(ParticleEffect& effect);
    void afterUpdate(Runtime& rt) override;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<ParticleEffect>> effects_;
};

}  // namespace engine
