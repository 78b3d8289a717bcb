/*
 * Gives the screen bounding box of the mask's object, or a default rectangle without one.
 */
#include "engine/ui/rect_mask.h"

#include "engine/object.h"
#include "engine/ui/screen_bounds.h"

namespace engine {

Rect RectMask::screenRect() const {
    if (!objectPtr()) return {};
    return screenBounds(object().localToScreen(), object().localRect());
}

}  // namespace engine
