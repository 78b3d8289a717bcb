/*
 * Holds the test and the step that fill a bar towards a target, along with null-tolerant control
 * of its particles.
 */
#include "core/progress_fill.h"

#include <algorithm>

#include "engine/animation/particle_effect.h"
#include "engine/runtime.h"
#include "engine/ui/controls/slider.h"

namespace core {

bool barReached(const engine::Slider& bar, float target) {
    // With limits 0 and 1 and a target of 1.25 the bar counts as reached at 1. Taking the larger
    // limit keeps this right when the two are swapped.
    return bar.value() >= std::min(target, std::max(bar.minValue, bar.maxValue));
}

void advanceBar(engine::Slider& bar, float speed, engine::ParticleEffect* particles) {
    bar.setValue(bar.value() + speed * engine::Runtime::current().time().deltaTime);
    if (particles && !particles->isPlaying()) particles->play();
}

void stopParticles(engine::ParticleEffect* particles) {
    if (particles) particles->stop();
}

}  // namespace core
