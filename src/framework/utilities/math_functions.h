// Math: point-in-shape tests on 2-D float points.
//
//   if (Quillon::Math::RectangleContainsPoint(p, b.minX, b.minY, b.maxX, b.maxY) &&
//       Quillon::Math::TriangleContainsPoint(p, t1, t2, t3)) { ... }
#pragma once
#include "engine/math.h"

namespace Quillon {

class Math {
public:
    // Strictly inside: a point on an edge or its line, or on a vertex, is
    // outside. Either vertex order.
    static bool TriangleContainsPoint(engine::Vec2 point, engine::Vec2 triPoint1, engine::Vec2 triPoint2,
                                      engine::Vec2 triPoint3);

    // All four sides inclusive.
    static bool RectangleContainsPoint(engine::Vec2 point, float rectMinX, float rectMinY, float rectMaxX,
                                       float rectMaxY);
};

}  // namespace Quillon
