// The step both progress bars (launch intro, loading screen) take each frame.
#pragma once
#include "engine/handle.h"

namespace engine {
class Object;
class Slider;
}  // namespace engine

namespace core {

// The bar has reached the target. A target beyond the bar's maximum counts as
// reached at the maximum, so a bar set up that way still finishes.
bool barReached(const engine::Slider& bar, float target);

// Raises the bar by speed x the frame time and starts the particles if they
// are not playing.
void advanceBar(engine::Slider& bar, float speed, const engine::Ref<engine::Object>& particles);

}  // namespace core
