// LayoutGroup: base of the components that place their children. The layout
// pass (LayoutRebuilder) runs each axis in two steps: calculate() bottom-up,
// so a group knows what its children need and can report its own sizes to
// its parent, then setLayout() top-down, placing and sizing the children
// inside the group's rectangle. Children that are inactive or ignore layout
// are left alone.
//
// Children are placed by their top-left corner: a placed child gets anchors
// at the group's top-left (its pivot is kept), and its position is measured
// from the group's left and top edges inside the padding.
//
// Scene fields: padding ([all] or [left, right, top, bottom]), childAlignment
// (UpperLeft ... LowerRight).
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/ui/layout/layout_sizes.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    float along(int axis) const { return axis == 0 ? horizontal() : vertical(); }
};

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutGroup : public Component, public LayoutSizeProvider {
public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    void visitFields(FieldVisitor& v) override;

    // Layout pass steps for one axis (0 = horizontal, 1 = vertical).
    virtual void calculate(int axis) = 0;
    virtual void setLayout(int axis) = 0;

    // The sizes found by the last calculate().
    LayoutSizes layoutSizes(int axis) const override { return totals_[axis]; }

protected:
    // The children the group places, in sibling order.
    std::vector<Object*> layoutChildren() const;
    // The group's own rectangle size.
    Vec2 groupSize() const;
    // 0, 0.5 or 1: where along the axis the alignment puts things.
    float alignmentOn(int axis) const;
    // Start of content needing `required` (without padding) along the axis,
    // measured from the left or top edge.
    float startOffset(int axis, float required) const;
    // Places a child along an axis at `pos` from the left/top edge; with a
    // size (>= 0) also sizes it.
    static void placeChild(Object& child, int axis, float pos, float size = -1);
    // The child's current size along the axis.
    static float childSize(const Object& child, int axis);

    LayoutSizes totals_[2];
};

}  // namespace engine
