/*
 * Checks the two point-in-shape functions against tables of points: the triangle leaves out its
 * border, the rectangle includes it.
 */
#include "framework/utilities/math_functions.h"

#include <gtest/gtest.h>

using engine::Vec2;
using Quillon::Math;

namespace {

// `what` names the case in a failure message, and `inside` holds for every order in which the
// corners are passed.
struct TriangleCase {
    const char* what;
    Vec2 p;
    bool inside;
};

// Triangle (0,0) (10,0) (0,10): its bounding box is 0..10 on both axes.
const TriangleCase kTriangleCases[] = {
    {"vertex", {0, 0}, false},
    {"other vertex", {10, 0}, false},
    {"point on an edge", {5, 0}, false},
    {"point on the hypotenuse", {5, 5}, false},
    {"outside the box", {11, 2}, false},
    {"below the box", {2, -1}, false},
    {"in the box, beyond the hypotenuse", {8, 8}, false},
    {"centroid", {10.f / 3, 10.f / 3}, true},
    {"near a vertex, inside", {0.5f, 0.5f}, true},
};

}  // namespace

TEST(MathTest, TriangleContainsPointIsStrictlyInsideForBothVertexOrders) {
    const Vec2 a{0, 0}, b{10, 0}, c{0, 10};
    // Swapping two corners flips the sign of the edge cross products, so a check for one sign only
    // would fail here. The point (8, 8) passes a box check, but 8 + 8 is more than 10, so it lies
    // beyond the hypotenuse.
    for (const auto& t : kTriangleCases) {
        EXPECT_EQ(Math::TriangleContainsPoint(t.p, a, b, c), t.inside) << t.what << ", counter-clockwise";
        EXPECT_EQ(Math::TriangleContainsPoint(t.p, a, c, b), t.inside) << t.what << ", clockwise";
        EXPECT_EQ(Math::TriangleContainsPoint(t.p, c, b, a), t.inside) << t.what << ", clockwise from c";
    }
}

TEST(MathTest, RectangleContainsPointIncludesAllFourBorders) {
    struct Case {
        Vec2 p;
        bool inside;
    } cases[] = {
        {{2, 3}, true},      {{1, 3}, true},      {{4, 3}, true},      {{2, 2}, true},
        {{2, 5}, true},      {{1, 2}, true},      {{4, 5}, true},      {{0.99f, 3}, false},
        {{4.01f, 3}, false}, {{2, 1.99f}, false}, {{2, 5.01f}, false},
    };
    // The bounds are passed as smallest x, smallest y, largest x, largest y.
    for (const auto& c : cases)
        EXPECT_EQ(Math::RectangleContainsPoint(c.p, 1, 2, 4, 5), c.inside) << c.p.x << ", " << c.p.y;
}
