/*
 * Sizes a rectangle to the canvas height left over by a top bar and one or two bottom bars, once,
 * when the screen starts. The bars' heights are read at that moment, so a bar resized later does
 * not move it.
 */
#include "core/bottom_bars_screen_fit.h"

#include "core/screen_fit.h"
#include "engine/log.h"
#include "engine/object.h"

namespace core {

void BottomBarsScreenFit::visitFields(engine::FieldVisitor& v) {
    v.field("secim", secim);
    v.field("ustekiAlan", ustekiAlan);
    v.field("alttakiAlan1", alttakiAlan1);
    v.field("alttakiAlan2", alttakiAlan2);
}

void BottomBarsScreenFit::start() {
    using namespace screen_fit;
    // Checked before the screen shape, so a missing bar is logged on every device, not just tall
    // ones.
    if (!ustekiAlan || !alttakiAlan1) {
        engine::log::error("{} on '{}' needs ustekiAlan and alttakiAlan1", typeName(), object().path());
        return;
    }
    const float t = heightOf(ustekiAlan);
    const bool twoBottomBars = !alttakiAlan2.empty();
    const float b = t + heightOf(alttakiAlan1) + (twoBottomBars ? heightOf(alttakiAlan2) : 0.0f);

    const engine::Vec2 screen = screenSize();
    if (!isTall(screen) || (secim != 2 && secim != 3)) return;

    const float s = canvasScale(screen);
    const float h = (screen.y - s * b) / s;
    setHeight(object(), h);
    // With a 2000-unit canvas, a 100 top bar and one 150 bottom bar, h is 1750 and y is -875. A
    // second bottom bar of 50 makes h 1700 and y -850 - 100 = -950.
    object().rect().anchoredPosition = {0, twoBottomBars ? -h / 2 - t : -h / 2};
}

}  // namespace core
