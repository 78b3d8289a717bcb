/*
 * Gives the screen-fit behaviours the screen's size and access to an object's height.
 */
#include "core/screen_fit.h"

#include "engine/object.h"
#include "engine/runtime.h"

namespace core::screen_fit {

engine::Vec2 screenSize() { return engine::Runtime::current().screenSize(); }

// Callers cannot tell an empty reference from a rectangle whose height really is 0.
float heightOf(const engine::Ref<engine::Object>& area) {
    engine::Object* o = area.get();
    return o ? o->size().y : 0.0f;
}

void setHeight(engine::Object& object, float height) {
    engine::Vec2 size = object.size();
    object.rect().setSize({size.x, height}, object.parentRect().size());
}

}  // namespace core::screen_fit
