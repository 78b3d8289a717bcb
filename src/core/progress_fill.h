// The step both progress bars (launch intro, loading screen) take each frame.
#pragma once

namespace engine {
class ParticleEffect;
class Slider;
}  // namespace engine

namespace core {

// The bar has reached the target. A target beyond the bar's maximum counts as
// reached at the maximum, so a bar set up that way still finishes.
bool barReached(const engine::Slider& bar, float target);

// Raises the bar by speed x the frame time and starts the particles (when
// there are any) if they are not playing.
void advanceBar(engine::Slider& bar, float speed, engine::ParticleEffect* particles);

// Stops the particles, when there are any.
void stopParticles(engine::ParticleEffect* particles);

}  // namespace core
