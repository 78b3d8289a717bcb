#include "framework/utilities/math_functions.h"

#include <algorithm>

namespace Quillon {
namespace {

// Which side of the line through a and b the point lies on (0: on the line).
float side(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    return (p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y);
}

}  // namespace

bool Math::TriangleContainsPoint(engine::Vec2 p, engine::Vec2 t1, engine::Vec2 t2, engine::Vec2 t3) {
    // The bounding box first: cheap, and most points of a picture fail here.
    if (p.y > std::max({t1.y, t2.y, t3.y}) || p.x < std::min({t1.x, t2.x, t3.x}) ||
        p.y < std::min({t1.y, t2.y, t3.y}) || p.x > std::max({t1.x, t2.x, t3.x}))
        return false;
    const float d1 = side(p, t3, t1);
    const float d2 = side(p, t1, t2);
    const float d3 = side(p, t2, t3);
    if (d1 == 0 || d2 == 0 || d3 == 0) return false;
    const bool hasNegative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool hasPositive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNegative && hasPositive);
}

bool Math::RectangleContainsPoint(engine::Vec2 p, float rectMinX, float rectMinY, float rectMaxX, float rectMaxY) {
    return rectMinX <= p.x && p.x <= rectMaxX && rectMinY <= p.y && p.y <= rectMaxY;
}

}  // namespace Quillon
