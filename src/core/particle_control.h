// Starting and stopping the particle effect carried by a scene object, as the
// progress bars do while they move. A missing object or effect is skipped.
#pragma once
#include "engine/handle.h"

namespace engine {
class Object;
}

namespace core {

void playParticles(const engine::Ref<engine::Object>& host);
void stopParticles(const engine::Ref<engine::Object>& host);
bool particlesPlaying(const engine::Ref<engine::Object>& host);

}  // namespace core
