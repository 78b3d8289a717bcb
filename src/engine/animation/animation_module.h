// The animation module: the Animator and ParticleEffect components and the
// system that moves them on once a frame.
#pragma once

namespace engine {

class Runtime;

void installAnimationModule(Runtime& runtime);

}  // namespace engine
