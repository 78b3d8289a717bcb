/*
 * Common ground of the layout groups: it reads padding and alignment, picks the children that take
 * part, and turns distances from the group's left and top edges into anchors, size and anchored
 * position. A derived group asks startOffset() where its content begins and then calls
 * placeChild() per child, one axis at a time.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/enum_field.h"
#include "engine/log.h"
#include "engine/object.h"

namespace engine {
namespace {

constexpr EnumName<ChildAlignment> kAlignments[] = {
    {ChildAlignment::UpperLeft, "UpperLeft"},       {ChildAlignment::UpperCenter, "UpperCenter"},
    {ChildAlignment::UpperRight, "UpperRight"},     {ChildAlignment::MiddleLeft, "MiddleLeft"},
    {ChildAlignment::MiddleCenter, "MiddleCenter"}, {ChildAlignment::MiddleRight, "MiddleRight"},
    {ChildAlignment::LowerLeft, "LowerLeft"},       {ChildAlignment::LowerCenter, "LowerCenter"},
    {ChildAlignment::LowerRight, "LowerRight"},
};

}  // namespace

void LayoutGroup::visitFields(FieldVisitor& v) {
    // Starts from the current padding, so a visitor that leaves the list alone changes nothing. A
    // list of the wrong length is logged and also keeps the old padding.
    std::vector<float> p{padding.left, padding.right, padding.top, padding.bottom};
    v.field("padding", p);
    if (p.size() == 1) padding = {p[0], p[0], p[0], p[0]};
    else if (p.size() == 4) padding = {p[0], p[1], p[2], p[3]};
    else log::error("field 'padding': expected [all] or [left, right, top, bottom], got {} numbers", p.size());
    enumField(v, "childAlignment", childAlignment, kAlignments);
}

std::vector<Object*> LayoutGroup::layoutChildren() const {
    std::vector<Object*> out;
    for (auto& c : object().children())
        if (!ignoresLayout(*c)) out.push_back(c.get());
    return out;
}

Vec2 LayoutGroup::groupSize() const { return object().size(); }

float LayoutGroup::alignmentOn(int axis) const {
    // Depends on the order of ChildAlignment, three values per row: MiddleRight is 5, so 5 % 3
    // gives 1 horizontally and 5 / 3 gives 0.5 vertically.
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::startOffset(int axis, float required) const {
    float available = axisOf(groupSize(), axis);
    // With 200 available, 100 required and padding of 10 on both sides, the surplus is 80 and
    // centred content starts at 10 + 40 = 50. Content that is too large makes the surplus
    // negative, so centred content overflows on both sides.
    float surplus = available - (required + padding.along(axis));
    return (axis == 0 ? padding.left : padding.top) + surplus * alignmentOn(axis);
}

float LayoutGroup::childSize(const Object& child, int axis) { return axisOf(child.size(), axis); }

void LayoutGroup::placeChild(Object& child, int axis, float pos, float size) {
    RectTransform& r = child.rect();
    float s = size >= 0 ? size : childSize(child, axis);
    // Vertical anchors grow upwards, so the top edge is 1 and distances down from it become
    // negative positions.
    float anchor = axis == 0 ? 0.f : 1.f;
    axisRef(r.anchorMin, axis) = anchor;
    axisRef(r.anchorMax, axis) = anchor;
    axisRef(r.sizeDelta, axis) = s;
    // The anchored position is that of the pivot, not of the corner. At pos 20 with height 50 and
    // a pivot of 0.5, y becomes -20 - 25 = -45.
    if (axis == 0) r.anchoredPosition.x = pos + s * r.pivot.x;
    else r.anchoredPosition.y = -pos - s * (1 - r.pivot.y);
}

}  // namespace engine
