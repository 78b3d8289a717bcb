/*
 * Measures an object's y position in its parent at start, hides a numbered run of buttons if it is
 * low, then logs the position every frame.
 */
#include "soundtest/hide_and_show.h"

#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace soundtest {

void HideAndShow::visitFields(engine::FieldVisitor& v) {
    v.field("kendisi", kendisi);
    v.field("yKonumu", yKonumu);
}

float HideAndShow::localY() const {
    // Without kendisi, this component's own object is measured.
    const engine::Object& o = kendisi ? *kendisi.get() : object();
    return o.rect().pivotInParent(o.parentRect()).y;
}

void HideAndShow::start() {
    yKonumu = localY();
    // At 0.5 the buttons are hidden; at exactly 1 they are left as they are.
    if (yKonumu >= 1) return;
    auto& rt = engine::Runtime::current();
    for (int i = kFirstHidden; i <= kLastHidden; ++i)
        if (engine::Object* button = rt.find("ResimButon" + std::to_string(i))) button->setActive(false);
}

void HideAndShow::update() { engine::log::info("Y-Pozisyonu : {}", localY()); }

}  // namespace soundtest
