/*
 * Maps between screen and local space for graphics: a pointer position goes in to be tested, and
 * the rectangle goes out to be reported.
 */
#include "engine/ui/graphic.h"

#include <nlohmann/json.hpp>

#include "engine/object.h"
#include "engine/ui/screen_bounds.h"

namespace engine {

// The point is tested in local space, so a rotated rectangle is hit by its true shape, not its
// screen box.
bool Graphic::hitTest(Vec2 screenPoint) const {
    if (!objectPtr() || !enabled_) return false;
    Vec2 local;
    if (!object().screenToLocal(screenPoint, local)) return false;
    return object().localRect().contains(local);
}

void Graphic::describe(nlohmann::json& out) const {
    if (!objectPtr()) return;
    Rect r = screenBounds(object().localToScreen(), object().localRect());
    out["screenRect"] = {r.x, r.y, r.width, r.height};
}

}  // namespace engine
