/*
 * Lines children up along the main axis and aligns each one across it. calculate() adds up the
 * children's sizes along the main axis, takes the largest across it, and leaves the result in
 * totals_. On the main axis setLayout() reads totals_ back to decide how far the children may
 * grow, so calculate() must have run for that axis with the same children. Both get their figures
 * from childSizes(), which keeps the totals and the placed slots consistent.
 */
#include "engine/ui/layout/linear_layout_group.h"

#include <algorithm>

#include "engine/object.h"

namespace engine {

void LinearLayoutGroup::visitFields(FieldVisitor& v) {
    LayoutGroup::visitFields(v);
    v.field("spacing", spacing);
    v.field("childControlWidth", childControlWidth);
    v.field("childControlHeight", childControlHeight);
    v.field("childForceExpandWidth", childForceExpandWidth);
    v.field("childForceExpandHeight", childForceExpandHeight);
}

// A child the group does not control reports its present size as both min and preferred, so its
// slot cannot shrink below that. Forced expansion still gives it a flexible share, which widens
// the slot but not the child.
LayoutSizes LinearLayoutGroup::childSizes(const Object& child, int axis) const {
    LayoutSizes s;
    if (controls(axis)) {
        s = layoutSizesOf(child, axis);
    } else {
        s.min = s.preferred = childSize(child, axis);
        s.flexible = 0;
    }
    if (expands(axis)) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

void LinearLayoutGroup::calculate(int axis) {
    auto children = layoutChildren();
    bool along = axis == mainAxis();
    float pad = padding.along(axis);
    LayoutSizes total{pad, pad, 0};
    for (Object* c : children) {
        LayoutSizes s = childSizes(*c, axis);
        if (along) {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    // The loop added a gap after each child, so the one after the last is taken back. An empty
    // group added none and keeps just its padding.
    if (along && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    // Children may report a preferred size below their min; raising the total keeps the range that
    // setLayout() interpolates over from being negative.
    total.preferred = std::max(total.preferred, total.min);
    totals_[axis] = total;
}

void LinearLayoutGroup::setLayout(int axis) {
    auto children = layoutChildren();
    float size = axisOf(groupSize(), axis);
    bool control = controls(axis);

    // Across the main axis children do not compete for room, so each is fitted on its own and
    // totals_ is not needed.
    if (axis != mainAxis()) {
        float inner = size - padding.along(axis);
        for (Object* c : children) {
            LayoutSizes s = childSizes(*c, axis);
            float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = startOffset(axis, required);
            if (control) {
                placeChild(*c, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its slot: an 80 wide child
                // centred in 120 moves by 20.
                float offset = (required - childSize(*c, axis)) * alignmentOn(axis);
                placeChild(*c, axis, start + offset);
            }
        }
        return;
    }

    const LayoutSizes& total = totals_[axis];
    float pos = axis == 0 ? padding.left : padding.top;
    // Alignment shows on the main axis only when room is left and no flexible child takes it. The
    // preferred total includes the padding, which startOffset() adds itself, so it is subtracted
    // here.
    if (total.flexible == 0 && total.preferred < size) pos = startOffset(axis, total.preferred - padding.along(axis));
    // Between min and preferred the sizes grow together; beyond preferred the
    // extra room goes to the flexible children.
    float minToPreferred = 0;
    // A min of 100, a preferred size of 200 and a group of 150 give 0.5, so each child sits
    // halfway between its own min and preferred size. The check avoids dividing by zero when the
    // two totals are equal.
    if (total.min != total.preferred)
        minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.f, 1.f);
    float perFlexible = 0;
    // A group of 300 with a preferred total of 200 and 2 flexible units hands out 50 per unit.
    if (size > total.preferred && total.flexible > 0) perFlexible = (size - total.preferred) / total.flexible;

    for (Object* c : children) {
        LayoutSizes s = childSizes(*c, axis);
        float slot = lerp(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
        if (control) {
            placeChild(*c, axis, pos, slot);
        } else {
            float offset = (slot - childSize(*c, axis)) * alignmentOn(axis);
            placeChild(*c, axis, pos + offset);
        }
        // Advances by the slot and not by the child's own size, so uncontrolled children spread
        // out when slots are expanded.
        pos += slot + spacing;
    }
}

}  // namespace engine
