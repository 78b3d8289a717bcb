/*
 * Resizes an object along one axis to the minimum or preferred size merged from its own
 * components. A layout group among them answers with its last calculate(), so that step must run
 * for the axis before fit() does.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/enum_field.h"
#include "engine/object.h"
#include "engine/ui/layout/layout_sizes.h"

namespace engine {
namespace {

constexpr EnumName<ContentSizeFitter::Fit> kFits[] = {
    {ContentSizeFitter::Fit::Unconstrained, "Unconstrained"},
    {ContentSizeFitter::Fit::MinSize, "MinSize"},
    {ContentSizeFitter::Fit::PreferredSize, "PreferredSize"},
};

}  // namespace

void ContentSizeFitter::visitFields(FieldVisitor& v) {
    enumField(v, "horizontalFit", horizontalFit, kFits);
    enumField(v, "verticalFit", verticalFit, kFits);
}

void ContentSizeFitter::fit(int axis) {
    Fit f = axis == 0 ? horizontalFit : verticalFit;
    if (f == Fit::Unconstrained) return;
    LayoutSizes s = layoutSizesOf(object(), axis);
    float wanted = f == Fit::MinSize ? s.min : s.preferred;
    RectTransform& r = object().rect();
    // Keep the anchors: the size delta makes up the difference to the anchored span.
    float span = axisOf(r.anchorMax - r.anchorMin, axis) * axisOf(object().parentRect().size(), axis);
    // With anchors spanning a parent 400 wide and 250 wanted, the delta is -150; with both anchors
    // at one point the span is 0 and the delta is the size itself.
    axisRef(r.sizeDelta, axis) = wanted - span;
}

}  // namespace engine
