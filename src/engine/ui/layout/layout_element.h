// LayoutElement: overrides the sizes a layout group sees for its object, or
// takes the object out of the layout altogether. A value of -1 leaves that
// size to the object's other providers.
//
//   { "type": "LayoutElement", "preferredHeight": 120, "flexibleWidth": 1 }
#pragma once
#include "engine/component.h"
#include "engine/ui/layout/layout_sizes.h"

namespace engine {

class LayoutElement : public Component, public LayoutSizeProvider {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    void visitFields(FieldVisitor& v) override {
        v.field("ignoreLayout", ignoreLayout);
        v.field("minWidth", minWidth);
        v.field("minHeight", minHeight);
        v.field("preferredWidth", preferredWidth);
        v.field("preferredHeight", preferredHeight);
        v.field("flexibleWidth", flexibleWidth);
        v.field("flexibleHeight", flexibleHeight);
    }

    LayoutSizes layoutSizes(int axis) const override {
        return axis == 0 ? LayoutSizes{minWidth, preferredWidth, flexibleWidth}
                         : LayoutSizes{minHeight, preferredHeight, flexibleHeight};
    }
    int layoutPriority() const override { return 1; }
};

}  // namespace engine
