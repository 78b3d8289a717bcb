/*
 * Counts a timer down by frame time and recolours the target image when it runs out.
 */
#include "soundtest/color_changer.h"

#include "engine/runtime.h"
#include "soundtest/random_color.h"

namespace soundtest {

void ColorChanger::visitFields(engine::FieldVisitor& v) {
    v.field("targetImage", targetImage);
    v.field("changeInterval", changeInterval);
    v.field("timer", timer);
}

void ColorChanger::update() {
    timer -= engine::Runtime::current().time().deltaTime;
    if (timer > 0) return;
    ChangeImageColor();
    // Overshoot is dropped: at 0.04 s a frame, 0.1 falls to 0.06, 0.02, then -0.02, so the change
    // comes after 0.12 s.
    timer = changeInterval;
}

void ColorChanger::ChangeImageColor() {
    if (engine::Image* image = targetImage.get()) image->color = randomColor(engine::Runtime::current().random(), 1.f);
}

}  // namespace soundtest
