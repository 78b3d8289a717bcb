// Layout sizes: what an object asks of a layout group along one axis
// (0 = horizontal, 1 = vertical): its minimum, preferred and flexible size.
// Components that have an opinion implement LayoutSizeProvider (a
// LayoutElement, a layout group reporting what its children need, a label
// reporting its text's size); layoutSizesOf() merges them: per value the
// provider of highest priority that gives one (>= 0) wins, ties go to the
// larger value.
#pragma once
#include "engine/math.h"

namespace engine {

class Object;

struct LayoutSizes {
    float min = 0;
    float preferred = 0;  // never below min
    float flexible = 0;
};

class LayoutSizeProvider {
public:
    virtual ~LayoutSizeProvider() = default;
    // Values below 0 mean "no opinion".
    virtual LayoutSizes layoutSizes(int axis) const = 0;
    virtual int layoutPriority() const { return 0; }
};

// The merged sizes of an object along an axis (all 0 when nothing has an opinion).
LayoutSizes layoutSizesOf(const Object& object, int axis);
// Whether a layout group leaves the object out (inactive, or a LayoutElement
// that ignores layout).
bool ignoresLayout(const Object& object);

// Vec2 components by axis index.
inline float& axisRef(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float axisOf(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace engine
