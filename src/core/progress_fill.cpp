#include "core/progress_fill.h"

#include <algorithm>

#include "core/particle_control.h"
#include "engine/runtime.h"
#include "engine/ui/controls/slider.h"

namespace core {

bool barReached(const engine::Slider& bar, float target) {
    return bar.value() >= std::min(target, std::max(bar.minValue, bar.maxValue));
}

void advanceBar(engine::Slider& bar, float speed, const engine::Ref<engine::Object>& particles) {
    bar.setValue(bar.value() + speed * engine::Runtime::current().time().deltaTime);
    if (!particlesPlaying(particles)) playParticles(particles);
}

}  // namespace core
