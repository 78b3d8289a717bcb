// ContentSizeFitter: sizes its own object to what its content needs, per
// axis: Unconstrained (left alone), MinSize or PreferredSize (the layout
// sizes of the object, e.g. those its layout group reports). The typical use
// is the content of a scroll list: a VerticalLayoutGroup stacks the items and
// the fitter makes the content exactly as tall as the stack.
//
//   { "type": "ContentSizeFitter", "verticalFit": "PreferredSize" }
#pragma once
#include "engine/component.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void visitFields(FieldVisitor& v) override;
    // Sets the object's size along the axis (layout pass, before its group places the children).
    void fit(int axis);
};

}  // namespace engine
