// Rectangle layout on a canvas: anchors, pivots, stretch and offsets through
// nested objects, the width-matched canvas scale, and the mapping between
// screen pixels and local canvas units in both directions.
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui_canvas_fixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

// Callers pass a wider tolerance where values in the hundreds or thousands have gone through a
// fractional scale and back, which costs float precision.
void expectNear(Vec2 a, Vec2 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

// The screen rectangle (x, y, w, h; y down) an object's rectangle covers when unrotated.
Rect screenRectOf(const engine::Object& o) {
    // Local y points up, so the top-left corner is (x, y + height) and the bottom-right is (x +
    // width, y). Mapped to the screen, where y points down, their difference gives a positive
    // width and height. Two corners are enough only while the object is not rotated.
    Rect r = o.localRect();
    Vec2 a = o.localToScreen().apply({r.x, r.y + r.height});
    Vec2 b = o.localToScreen().apply({r.x + r.width, r.y});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// Tests that don't call start() rely on the fixture's default screen, where a canvas unit is one
// pixel and the canvas origin lies at pixel (540, 960).
class RectLayoutTest : public uigfx::CanvasTest {};

// position and size go into anchoredPosition and sizeDelta. Where the anchors are apart, size is
// added to the span between them, so 0 means exactly that span and a negative size insets it.
struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // screen pixels, y down, inside a 400 x 200 parent at (100, 100)
};

// The bottom-right case in numbers: its anchor is the parent's corner at pixel (500, 300), and the
// position (-5, 5) with y up puts the pivot at (495, 295). The pivot is the rectangle's own
// bottom-right corner, so a size of 60 x 40 starts at (435, 255). The inset case has 400 - 20 =
// 380 units of width around a central pivot, which leaves 10 on each side.
TEST_F(RectLayoutTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 175, 100, 50}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {110, 120, 100, 50}},
        {"bottom-right corner, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {60, 40}, {435, 255, 60, 40}},
        {"pivot at the bottom-left of a centred anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {100, 50},
         {300, 150, 100, 50}},
        {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100, 400, 200}},
        {"stretch with a 10 inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {110, 110, 380, 180}},
        {"horizontal stretch along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 100, 400, 30}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {100, 100, 200, 200}},
    };
    auto& canvas = makeCanvas();
    auto& parent = topLeftChild(canvas, "Parent", 100, 100, 400, 200);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The children pile up in one parent across the cases. That doesn't disturb the results,
        // since each rectangle is worked out from the parent and not from its siblings.
        auto& o = parent.createChild(c.what);
        o.rect().anchorMin = c.anchorMin;
        o.rect().anchorMax = c.anchorMax;
        o.rect().pivot = c.pivot;
        o.rect().anchoredPosition = c.position;
        o.rect().sizeDelta = c.size;
        Rect r = screenRectOf(o);
        EXPECT_NEAR(r.x, c.expected.x, 1e-3);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3);
    }
}

TEST_F(RectLayoutTest, OffsetsSetTheCornersWhateverThePivot) {
    auto& canvas = makeCanvas();
    auto& parent = topLeftChild(canvas, "Parent", 0, 0, 500, 300);
    for (Vec2 pivot : {Vec2{0.5f, 0.5f}, Vec2{0, 0}, Vec2{1, 0.25f}}) {
        auto& o = parent.createChild("Inset");
        o.rect().pivot = pivot;
        o.rect().anchorMin = {0, 0};
        o.rect().anchorMax = {1, 1};
        // The offsets are measured from the anchors: the bottom-left corner from the lower one,
        // the top-right corner from the upper one. Setting the second must leave the first corner
        // in place, whichever pivot is used. The result spans 12 to 470 across, and starts 4 below
        // the parent's top.
        o.rect().setOffsetMin({12, 8});
        o.rect().setOffsetMax({-30, -4});
        Rect r = screenRectOf(o);
        EXPECT_NEAR(r.x, 12, 1e-3);
        EXPECT_NEAR(r.y, 4, 1e-3);
        EXPECT_NEAR(r.width, 500 - 42, 1e-3);
        EXPECT_NEAR(r.height, 300 - 12, 1e-3);
    }
}

TEST_F(RectLayoutTest, NestedRectanglesFollowTheirParentsScaleAndRotation) {
    auto& canvas = makeCanvas();
    auto& outer = topLeftChild(canvas, "Outer", 200, 300, 400, 400);
    outer.rect().localScale = {0.5f, 0.5f};  // scales about its pivot, the top-left corner
    auto& inner = topLeftChild(outer, "Inner", 100, 100, 100, 100);
    Rect r = screenRectOf(inner);
    // The inner offset of 100 is in the outer object's units and is halved with it: 200 + 50 = 250
    // and 300 + 50 = 350. The size shrinks from 100 to 50 in the same way.
    EXPECT_NEAR(r.x, 250, 1e-3);
    EXPECT_NEAR(r.y, 350, 1e-3);
    EXPECT_NEAR(r.width, 50, 1e-3);

    // A quarter turn counter-clockwise about the centre maps the rectangle's
    // right edge to its top edge.
    auto& turned = canvas.createChild("Turned");
    turned.rect().sizeDelta = {200, 100};
    turned.rect().rotation = 90;
    // Local (100, 0) is the middle of the right edge. After the turn it lies 100 units above the
    // centre, which on a screen with y down is pixel (540, 860).
    Vec2 rightMiddle = turned.localToScreen().apply({100, 0});
    expectNear(rightMiddle, {540, 960 - 100});
}

struct ScreenCase {
    int width, height;
    float scale;
    Vec2 canvasSize;
};

// The scale is the screen width over 1080, and the canvas size is the screen size divided by that
// scale. At 720 x 1600 the scale is 2/3 and the height 1600 / (2/3) = 2400 units. The landscape
// case follows the width too, which leaves only 607.5 units of height.
TEST_F(RectLayoutTest, CanvasScalesToTheScreenWidthWithReference1080) {
    const ScreenCase cases[] = {
        {1080, 1920, 1.f, {1080, 1920}},
        {720, 1280, 720.f / 1080, {1080, 1920}},
        {720, 1600, 720.f / 1080, {1080, 2400}},
        {1440, 3200, 1440.f / 1080, {1080, 2400}},
        {1920, 1080, 1920.f / 1080, {1080, 607.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Every case starts again with its own screen size, so the canvas has to be made after
        // this call.
        start(c.width, c.height);
        auto& o = makeCanvas();
        frame();
        auto* canvas = o.getComponent<engine::Canvas>();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5);
        expectNear(canvas->size(), c.canvasSize, 1e-2f);
        // The root rectangle is centred on the canvas origin.
        Rect root = o.localRect();
        expectNear(root.center(), {0, 0});
        expectNear(root.size(), c.canvasSize, 1e-2f);
        // A full-width bar at the top of the canvas covers the screen's full width.
        auto& bar = o.createChild("Bar");
        bar.rect().anchorMin = {0, 1};
        bar.rect().anchorMax = {1, 1};
        bar.rect().pivot = {0.5f, 1};
        bar.rect().sizeDelta = {0, 100};
        Rect r = screenRectOf(bar);
        EXPECT_NEAR(r.x, 0, 1e-2);
        EXPECT_NEAR(r.y, 0, 1e-2);
        EXPECT_NEAR(r.width, c.width, 1e-2);
        // The bar's height is in canvas units, so it grows with the scale: 100 units are about
        // 66.7 pixels on a screen 720 wide.
        EXPECT_NEAR(r.height, 100 * c.scale, 1e-2);
    }
}

TEST_F(RectLayoutTest, ScreenPointsMapToLocalPointsAndBack) {
    start(720, 1600);
    auto& canvas = makeCanvas();
    frame();
    auto& panel = topLeftChild(canvas, "Panel", 80, 400, 600, 500);
    auto& child = panel.createChild("Child");
    child.rect().pivot = {0, 0};
    // The rotation and the uneven scale make the round trip below depend on the full inverse of
    // the transform. With a plain offset, a wrong order of steps could go unnoticed.
    child.rect().rotation = 30;
    child.rect().localScale = {1.5f, 0.75f};
    const Vec2 screenPoints[] = {{0, 0}, {360, 800}, {719, 1599}, {123.5f, 987.25f}};
    for (const engine::Object* o : {&canvas, &panel, &child})
        for (Vec2 p : screenPoints) {
            Vec2 local;
            // Several of these points lie outside the panel, and the mapping still succeeds: it
            // converts coordinates and does not test for a hit.
            ASSERT_TRUE(o->screenToLocal(p, local));
            expectNear(o->localToScreen().apply(local), p, 1e-2f);
        }
    // The centre of the screen is the canvas origin; the panel's pivot (its
    // top-left corner) is where the layout put it, in canvas units times the scale.
    Vec2 local;
    ASSERT_TRUE(canvas.screenToLocal({360, 800}, local));
    expectNear(local, {0, 0});
    const float s = 720.f / 1080;
    ASSERT_TRUE(panel.screenToLocal({80 * s, 400 * s}, local));
    expectNear(local, {0, 0}, 1e-2f);
    // A point 60 units right of and 50 below the pivot in canvas units. The local y comes out as
    // -50 because it points up.
    ASSERT_TRUE(panel.screenToLocal({140 * s, 450 * s}, local));
    expectNear(local, {60, -50}, 1e-2f);
    // The canvas is 1080 x 2400 units around its centre, so the screen's top-left pixel is half of
    // each away from the origin.
    expectNear(canvas.getComponent<engine::Canvas>()->screenToCanvas({0, 0}), {-540, 1200}, 1e-2f);
}

TEST_F(RectLayoutTest, CanvasFollowsAScreenSizeChange) {
    auto& o = makeCanvas();
    auto* canvas = o.getComponent<engine::Canvas>();
    // 540 / 1080 gives a scale of 0.5 and a canvas of 1080 x 1920 units. Its top-right corner
    // (540, 960) then lands on the screen's top-right corner, pixel (540, 0).
    canvas->refresh({540, 960});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    expectNear(o.localToScreen().apply({540, 960}), {540, 0});
    canvas->referenceWidth = 540;
    // The new reference width is applied by refreshing again, even though the screen size is the
    // same: 540 / 540 = 1.
    canvas->refresh({540, 960});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.f);
    expectNear(canvas->size(), {540, 960});
}

}  // namespace

namespace {

TEST_F(RectLayoutTest, ACanvasBelowTheTopLevelIsPartOfTheCanvasAbove) {
    start(540, 960);
    auto& top = makeCanvas();
    auto& panel = topLeftChild(top, "Panel", 100, 200, 300, 300);
    // The panel's own canvas must not scale a second time. The top canvas has scale 0.5, so the
    // panel's 300 units cover 150 pixels, and Canvas::of() passes over the nested component even
    // when asked about the very object that carries it.
    auto* nested = panel.addComponent<engine::Canvas>();
    frame();
    Rect r = screenRectOf(panel);
    EXPECT_NEAR(r.x, 50, 1e-3);
    EXPECT_NEAR(r.y, 100, 1e-3);
    EXPECT_NEAR(r.width, 150, 1e-3);
    EXPECT_EQ(engine::Canvas::of(panel), top.getComponent<engine::Canvas>());
    EXPECT_FLOAT_EQ(engine::Canvas::scaleOf(topLeftChild(panel, "Deep", 0, 0, 10, 10)), 0.5f);
    EXPECT_NE(engine::Canvas::of(panel), nested);
}

}  // namespace
