/*
 * Counts updates and recolours the image on this object each time the count reaches the period.
 */
#include "soundtest/animasyon_panel.h"

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "soundtest/random_color.h"

namespace soundtest {

void AnimasyonPanel::update() {
    counter += 1;
    // Starting from 0, updates 1 to 63 return here; the 64th recolours and restarts the count.
    if (counter < kPeriodFrames) return;
    counter = 0;
    recolour();
}

void AnimasyonPanel::recolour() {
    if (auto* image = object().getComponent<engine::Image>())
        image->color = randomColor(engine::Runtime::current().random(), kAlpha);
}

}  // namespace soundtest
