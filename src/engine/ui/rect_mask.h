// RectMask: clips the drawing of its object's subtree to the object's
// rectangle (its screen bounding box; masks are meant for unrotated
// rectangles such as a scroll view's viewport). Nested masks intersect.
#pragma once
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Object;

class RectMask : public Component {
public:
    bool enabled = true;

    void visitFields(FieldVisitor& v) override { v.field("enabled", enabled); }

    // The clip rectangle in screen pixels (y down), before intersecting with outer masks.
    Rect screenRect() const;
};

}  // namespace engine
