// LinearLayoutGroup: the shared logic of HorizontalLayoutGroup and
// VerticalLayoutGroup. Children are laid out one after another along the main
// axis with `spacing` between them; along the other axis each is aligned in
// the space inside the padding.
//
// childControlWidth/Height: the group sets the children's sizes from their
// layout sizes (min, preferred, and a share of any extra room by their
// flexible size). Off, a child keeps its own size.
// childForceExpandWidth/Height: extra room is spread over every child (each
// counts as at least 1 flexible), so children fill the group.
// Defaults suit lists of fixed-size items: nothing controlled, nothing expanded.
#pragma once
#include "engine/ui/layout/layout_group.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void visitFields(FieldVisitor& v) override;
    void calculate(int axis) override;
    void setLayout(int axis) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    LayoutSizes childSizes(const Object& child, int axis) const;
    bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    int mainAxis() const { return vertical_ ? 1 : 0; }

    bool vertical_;
};

}  // namespace engine
