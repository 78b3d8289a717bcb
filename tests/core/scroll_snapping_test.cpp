// SnapScrolling: the measuring of the elements (snap points, trailing
// elements that cannot be selected), and how the list settles on the
// nearest allowed element after a release, glides while fast, and leaves a
// single element alone.
#include <cmath>
#include <string>

#include "core/core_fixture.h"
#include "core/snap_scrolling.h"

namespace {

using core::SnapScrolling;

// A horizontal list: elements 80 wide with 20 between them (pitch 100) in a
// view `viewWidth` wide. The content starts at the view's left edge, so
// element i is in view from content x = -100 i; SnapPointOffset 1 puts each
// snap point at the element's left edge, and InverseScrollRect turns the
// element positions into content positions: snap point i is at x = -100 i.
std::string snapList(int elements, float viewWidth, float snapSpeed = 10, float slowBelow = 100) {
    std::string children;
    for (int i = 0; i < elements; ++i)
        children += std::string(i ? "," : "") + R"({"name": "E)" + std::to_string(i) +
                    R"(", "rect": {"size": [80, 100]}})";
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "View", "rect": {"size": [)" +
           std::to_string(viewWidth) + R"(, 100]},
       "components": [{"type": "ScrollRect", "content": {"ref": "Canvas/View/Content"}, "vertical": false,
                       "movementType": "Unrestricted"}],
       "children": [{"name": "Content", "rect": {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [1000, 100]},
         "components": [{"type": "HorizontalLayoutGroup", "spacing": 20},
                        {"type": "SnapScrolling", "SnapSpeed": )" +
           std::to_string(snapSpeed) + R"(, "SnapPointOffset": 1, "InertiaDisablingScrollVelocity": )" +
           std::to_string(slowBelow) + R"(, "InverseScrollRect": true, "LastIgnoredElementsCount": 0,
                         "scrollRect": {"ref": "Canvas/View", "component": "ScrollRect"}}],
         "children": [)" +
           children + "]}]}]}]}";
}

class SnapList : public coretest::CoreTest {
protected:
    void open(int elements, float viewWidth, float snapSpeed = 10, float slowBelow = 100) {
        writeScene("List", snapList(elements, viewWidth, snapSpeed, slowBelow));
        start();
        loadScene("List");
        frames(2);  // the measuring waits for the end of the first frame
    }
    SnapScrolling& snap() { return *rt().find("Canvas/View/Content")->getComponent<SnapScrolling>(); }
    engine::ScrollRect& view() { return *rt().find("Canvas/View")->getComponent<engine::ScrollRect>(); }
    float x() { return rt().find("Canvas/View/Content")->rect().anchoredPosition.x; }
    void setX(float value) { rt().find("Canvas/View/Content")->rect().anchoredPosition = {value, 0}; }
};

TEST_F(SnapList, MeasuresSnapPointsAndTrailingElements) {
    open(6, 350);
    EXPECT_EQ(snap().PanCount, 6);
    ASSERT_EQ(snap()._elementPosWithOffset.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(snap()._pansPosLocal[i].x, -(40 + 100 * i), 1e-3) << i;
        EXPECT_NEAR(snap()._elementPosWithOffset[i].x, -100 * i, 1e-3) << i;
        EXPECT_EQ(snap()._snappingElementsSize[i], engine::Vec2(80, 100)) << i;
    }
    // 3.5 pitches of view: three trailing elements fit, the last two can never be selected.
    EXPECT_EQ(snap().LastIgnoredElementsCount, 2);
}

TEST_F(SnapList, TrailingElementCountFollowsTheViewWidth) {
    struct Case {
        float viewWidth;
        int ignored;
    };
    const Case cases[] = {{350, 2}, {300, 1}, {301, 2}, {150, 0}, {100, -1}, {1000, 5}};
    for (const auto& c : cases) {
        open(6, c.viewWidth);
        EXPECT_EQ(snap().LastIgnoredElementsCount, c.ignored) << c.viewWidth;
    }
}

TEST_F(SnapList, UpdateScrollMeasuresAgainAfterTheContentChanged) {
    open(6, 350);
    rt().find("Canvas/View/Content")->createChild("E6").rect().sizeDelta = {80, 100};
    snap().UpdateScroll();
    EXPECT_EQ(snap().PanCount, 6) << "not before the frame is over";
    frames(1);
    EXPECT_EQ(snap().PanCount, 7);
    EXPECT_NEAR(snap()._elementPosWithOffset[6].x, -600, 1e-3);
}

TEST_F(SnapList, SingleElementNeverMoves) {
    open(1, 350);
    setX(-37);
    frames(40);
    EXPECT_FLOAT_EQ(x(), -37);
}

TEST_F(SnapList, SettlesOnTheNearestAllowedElementWithoutOvershoot) {
    struct Case {
        float from, to;
    };
    const Case cases[] = {
        {-130, -100}, {-160, -200}, {-50, 0},  // halfway: the first of the two wins
        {30, 0},                               // past the start
        {-260, -300}, {-480, -300},            // nearest is element 5, but the last two are never selected
        {-700, -300},
    };
    for (const auto& c : cases) {
        open(6, 350);
        setX(c.from);
        float previous = c.from;
        for (int f = 0; f < 120; ++f) {
            frames(1);
            const float now = x();
            // Each frame moves towards the target and never past it.
            EXPECT_LE(std::abs(now - c.to), std::abs(previous - c.to) + 1e-4f) << c.from << " frame " << f;
            EXPECT_GE((now - c.to) * (c.from > c.to ? 1 : -1), -1e-4f) << c.from << " overshot at frame " << f;
            previous = now;
        }
        EXPECT_NEAR(x(), c.to, 0.01) << c.from;
        EXPECT_FALSE(view().inertia);
    }
}

TEST_F(SnapList, EachFrameCoversTheSmoothstepOfTheFixedStepFraction) {
    struct Case {
        float fixedStep, snapSpeed;
        float fraction;  // 3t^2 - 2t^3 with t = snapSpeed x fixedStep, clamped to 0..1
    };
    const Case cases[] = {{0.02f, 10, 0.104f}, {0.05f, 10, 0.5f}, {0.02f, 100, 1.f}, {0.02f, 0, 0.f}};
    for (const auto& c : cases) {
        open(6, 350, c.snapSpeed);
        rt().time().fixedDeltaTime = c.fixedStep;
        setX(-150.5f);  // nearest element 2, at -200
        frames(1);
        EXPECT_NEAR(x(), -200 * c.fraction + -150.5f * (1 - c.fraction), 1e-3) << c.fixedStep << " " << c.snapSpeed;
    }
}

TEST_F(SnapList, FastReleaseGlidesThenSettles) {
    open(6, 350, 10, 100);
    setX(-120);
    snap().Scrolling(true);
    EXPECT_TRUE(view().inertia);
    snap().Scrolling(false);
    view().velocity = {-900, 0};  // released while moving fast
    frames(1);
    // Only the scroll view's inertia moved it: no settling while this fast.
    const float dt = rt().time().unscaledDeltaTime;
    const float glide = -900 * std::pow(view().decelerationRate, dt) * dt;
    EXPECT_NEAR(x(), -120 + glide, 1e-3);
    EXPECT_TRUE(view().inertia);
    frames(200);
    EXPECT_FALSE(view().inertia);
    const float end = x();
    EXPECT_NEAR(end, std::round(end / 100) * 100, 0.01) << "on a snap point";
    EXPECT_GE(end, -300.01f) << "an allowed one";
    EXPECT_LT(end, -150) << "beyond where the release began";
}

TEST_F(SnapList, NothingSettlesWhileTheUserDrags) {
    open(6, 350);
    setX(-130);
    snap().Scrolling(true);
    frames(10);
    EXPECT_FLOAT_EQ(x(), -130);
    EXPECT_TRUE(view().inertia) << "not switched off while dragging";
    snap().Scrolling(false);
    frames(120);
    EXPECT_NEAR(x(), -100, 0.01);
}

TEST_F(SnapList, InertiaGoesOffAtTheEnds) {
    struct Case {
        float at;
        bool inertiaKept;
    };
    // Kept only strictly between the first and the last snap point (and while fast).
    const Case cases[] = {{-250, true}, {10, false}, {0, false}, {-500, false}, {-520, false}};
    for (const auto& c : cases) {
        open(6, 350, 10, 100);
        setX(c.at);
        snap().Scrolling(true);  // a drag switches inertia on; it ends moving fast
        snap().Scrolling(false);
        view().velocity = {-5000, 0};
        frames(1);
        EXPECT_EQ(view().inertia, c.inertiaKept) << c.at;
    }
}

}  // namespace
