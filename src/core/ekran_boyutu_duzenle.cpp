/*
 * Fits a rectangle between a top and a bottom area, or stretches it over a tall screen, once, when
 * the screen starts.
 */
#include "core/ekran_boyutu_duzenle.h"

#include "core/screen_fit.h"
#include "engine/object.h"

namespace core {

void EkranBoyutuDuzenle::visitFields(engine::FieldVisitor& v) {
    v.field("secim", secim);
    v.field("ustekiAlan", ustekiAlan);
    v.field("alttakiAlan", alttakiAlan);
}

void EkranBoyutuDuzenle::start() {
    using namespace screen_fit;
    const engine::Vec2 screen = screenSize();
    engine::RectTransform& rect = object().rect();
    if (secim != 0) {
        const float t = heightOf(ustekiAlan);
        const float u = heightOf(alttakiAlan);
        // Screen pixels divided by the scale give canvas units, the unit of t and u.
        const float h = screen.y / canvasScale(screen) - (t + u);
        setHeight(object(), h);
        // With h 1600 and t 100, secim 1 gives y -900 and secim 2 gives -800. Other non-zero
        // values still set the height, but leave y at 0.
        const float y = secim == 1 ? -h / 2 - t : secim == 2 ? -h / 2 : 0.0f;
        rect.anchoredPosition = {0, y};
        return;
    }
    if (isTall(screen)) {
        rect.setSize(screen, object().parentRect().size());  // pixels as they are
        rect.anchoredPosition = {0, 0};
    }
}

}  // namespace core
