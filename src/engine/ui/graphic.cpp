#include "engine/ui/graphic.h"

#include "engine/object.h"

namespace engine {

bool Graphic::hitTest(Vec2 screenPoint) const {
    if (!objectPtr()) return false;
    Vec2 local;
    if (!object().screenToLocal(screenPoint, local)) return false;
    return object().localRect().contains(local);
}

}  // namespace engine
