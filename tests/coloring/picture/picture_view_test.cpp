#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

#include "coloring/picture/picture_area.h"
#include "coloring/picture/picture_scroll_area.h"
#include "coloring/picture_fixture.h"
#include "engine/math.h"
#include "engine/ui/raster_cache.h"

namespace {

using coloring::PictureArea;
using coloring::PictureScrollArea;
using State = PictureScrollArea::State;
using engine::Vec2;

// A 1000 x 1000 viewport at the canvas centre with its content, and a picture area on it.
class PictureViewTest : public coloringtest::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        engine::Object& viewport = box(*canvas, "picture_scroll_area", 0, 0, 1000, 1000);
        engine::Object& content = box(viewport, "content", 0, 0, 1000, 1000, false);
        scroll = viewport.addComponent<PictureScrollArea>();
        scroll->content = content.ref();
        scroll->maxZoom = 3;
        area = canvas->createChild("picture_area").addComponent<PictureArea>();
        area->pictureScrollArea = scroll->ref<PictureScrollArea>();
        frames(1);
        area->Initialize();
        area->OnPixelClicked = [this](int x, int y) { pixel = std::pair{x, y}; };
        scroll->OnClick.add([this](Vec2) { ++clicks; });
    }
    void picture(int w, int h) {
        data->imageWidth = w;
        data->imageHeight = h;
        data->colors = {{1, 0, 0, 1}};
        data->regions = {coloringtest::squareRegionWithId(0, 0, 0, 0, 10)};
        area->Setup(source());
        frames(1);
    }
    engine::Object& content() { return *scroll->Content(); }
    Vec2 contentPos() { return content().rect().anchoredPosition; }
    float dt() { return rt().time().deltaTime; }
    void wait(float seconds) { frames(static_cast<int>(std::ceil(seconds / dt())) + 1); }

    PictureScrollArea* scroll = nullptr;
    PictureArea* area = nullptr;
    std::optional<std::pair<int, int>> pixel;
    int clicks = 0;
};

TEST(PictureAreaFormulas, FitAndMaximumZoom) {
    struct Case {
        float w, h, cw, ch, scale, maxZoomWithMaxScale1;
    };
    const Case cases[] = {
        {2048, 1024, 1024, 1024, 0.5f, 3},  // shrunk: 1 + 1 / 0.5
        {512, 512, 1024, 1024, 2, -1},      // fits exactly twice: enlarged to the frame, the scale subtracted
        {1000, 500, 1000, 1000, 1, 0},      // fits at its own size, and no larger
        {768, 1024, 1020, 1290, 1.259765625f, -0.259765625f},  // a portrait picture fills the frame's height
        {300, 200, 1000, 1000, 2.05f, -1.05f},                 // enlarged at most 2.05 times
        {1000, 4000, 1000, 1000, 0.25f, 5},
    };
    for (const Case& c : cases) {
        const float scale = PictureArea::fitScale(c.w, c.h, c.cw, c.ch);
        EXPECT_FLOAT_EQ(scale, c.scale) << c.w << " x " << c.h;
        EXPECT_LE(c.w * scale, c.cw + 1e-3f) << "never past the frame";
        EXPECT_LE(c.h * scale, c.ch + 1e-3f) << "never past the frame";
        EXPECT_NEAR(PictureArea::maxZoomFor(1, scale), c.maxZoomWithMaxScale1, 1e-5) << c.w << " x " << c.h;
    }
}

TEST(PictureScrollAreaKeepInView, ContentSmallerThanTheViewStaysCentredAndLargerContentCoversIt) {
    // A 1000 x 1000 viewport.
    struct Case {
        const char* what;
        Vec2 wanted, content;
        float inset;
        Vec2 kept;
    };
    const Case cases[] = {
        {"smaller both ways: centred", {120, -80}, {600, 900}, 0, {0, 0}},
        {"exactly the view: centred", {5, 5}, {1000, 1000}, 0, {0, 0}},
        {"wider only: pans across, centred vertically", {150, 300}, {1400, 700}, 0, {150, 0}},
        {"wider only: the left edges meet", {350, 0}, {1400, 700}, 0, {200, 0}},
        {"taller only: the bottom edges meet", {40, -500}, {800, 1600}, 0, {0, -300}},
        {"larger both ways: within reach", {-100, 100}, {2000, 2000}, 0, {-100, 100}},
        {"larger both ways: right and top edges meet", {-900, -900}, {2000, 2000}, 0, {-500, -500}},
        // 300 of the bottom covered: the room is 1000 x 700, its middle 150 up.
        {"covered: centred in the room left", {0, 0}, {600, 600}, 300, {0, 150}},
        {"covered: the content's bottom edge stays above the cover", {0, -400}, {1000, 900}, 300, {0, 50}},
        {"covered: the top edges meet", {0, 400}, {1000, 900}, 300, {0, 250}},
        {"a cover larger than the view leaves no room: the top edges meet", {0, 0}, {100, 100}, 2000, {0, 450}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureScrollArea::keptInView(c.wanted, c.content, {1000, 1000}, c.inset), c.kept) << c.what;
}

TEST(PictureAreaFormulas, NumberThresholdFallsLinearlyOverTheConfiguredPartOfTheZoomRange) {
    // Zoom 1..3; labels start shrinking at 1.5 (start 0.75) and reach the minimum at 2.5 (end 0.25).
    struct Case {
        float z, threshold;
    };
    const Case cases[] = {{1, 100}, {1.5f, 100}, {2, 55}, {2.5f, 10}, {3, 10}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PictureArea::numberThreshold(c.z, 1, 3, 0.75f, 0.25f, 100, 10), c.threshold) << c.z;
    // No zoom range: the smallest threshold, never a division by zero.
    EXPECT_FLOAT_EQ(PictureArea::numberThreshold(1, 1, 1, 1, 0, 100, 10), 10);
}

TEST_F(PictureViewTest, SetupFitsThePictureAndNeverSetsTheMaximumZoomBelowTheMinimum) {
    picture(2000, 1000);
    engine::Object* container = area->pictureContainer();
    EXPECT_EQ(container->size(), (Vec2{2000, 1000}));
    EXPECT_FLOAT_EQ(container->rect().localScale.x, 0.5f);
    EXPECT_FLOAT_EQ(scroll->MaxZoom(), 3);
    EXPECT_TRUE(container->activeSelf());
    EXPECT_EQ(content().size(), (Vec2{1000, 500})) << "the content is the picture's fitted frame";

    picture(500, 500);
    EXPECT_FLOAT_EQ(area->pictureContainer()->rect().localScale.x, 2);
    EXPECT_FLOAT_EQ(scroll->MaxZoom(), scroll->MinZoom());
    EXPECT_EQ(content().size(), (Vec2{1000, 1000}));

    area->Setup({});  // no active level
    EXPECT_FALSE(area->pictureContainer()->activeSelf());
}

TEST_F(PictureViewTest, TheFitLeavesTheEdgePaddingAroundThePictureInTheViewportNotInTheOldContent) {
    area->edgePadding = 50;
    content().rect().sizeDelta = {300, 2400};  // whatever the content was before, the viewport decides
    picture(800, 1800);                        // frame 900 x 900: shown at 0.5, 400 x 900
    EXPECT_FLOAT_EQ(area->pictureContainer()->rect().localScale.x, 0.5f);
    EXPECT_EQ(content().size(), (Vec2{500, 1000}));
    engine::Rect bounds;
    ASSERT_TRUE(area->PictureScreenBounds(bounds));
    EXPECT_FLOAT_EQ(bounds.x, screen(-200, 0).x);
    EXPECT_FLOAT_EQ(bounds.y, screen(0, 450).y);
    EXPECT_FLOAT_EQ(bounds.width, 400);
    EXPECT_FLOAT_EQ(bounds.height, 900);
    EXPECT_FLOAT_EQ(area->ScreenPixelsPerPicturePixel(), 0.5f);
}

TEST_F(PictureViewTest, TapsBecomePicturePixelsFromTheBottomLeftAndTapsOffThePictureAreDropped) {
    picture(2000, 1000);  // shown at 0.5: 1000 x 500 canvas units around the centre
    struct Case {
        float cx, cy;
        std::optional<std::pair<int, int>> expected;
    };
    const Case cases[] = {
        {-499.75f, -249.75f, std::pair{0, 0}},     // bottom-left pixel
        {499.75f, 249.75f, std::pair{1999, 999}},  // top-right pixel
        {0.2f, 200.2f, std::pair{1000, 900}},      // y counts upwards
        {0, 251, std::nullopt},                    // just above the picture
        {0, -251, std::nullopt},                   // just below
    };
    for (const Case& c : cases) {
        pixel.reset();
        tap(c.cx, c.cy);
        EXPECT_EQ(pixel, c.expected) << c.cx << ", " << c.cy;
    }
}

TEST_F(PictureViewTest, PinchScalesAboutTheSecondFingerAndContinuesAsAPanWithoutAJump) {
    picture(2000, 2000);
    down(-200, 0, 1);
    down(100, 100, 2);
    EXPECT_EQ(scroll->state(), State::Pinch);
    move(-300, 0, 1);
    const float grown = std::hypot(400.f, 100.f) - std::hypot(300.f, 100.f);
    EXPECT_NEAR(scroll->CurrentZoom(), 1 + grown * 0.01f, 1e-4);
    Vec2 under;
    ASSERT_TRUE(content().screenToLocal(screen(100, 100), under));
    EXPECT_NEAR(under.x, 100, 1e-3);  // the content point under the second finger stayed put
    EXPECT_NEAR(under.y, 100, 1e-3);

    up(-300, 0, 1);
    EXPECT_EQ(scroll->state(), State::Move);
    const Vec2 before = contentPos();
    move(130, 100, 2);  // past the drag threshold: begin drag and drag in one step
    EXPECT_NEAR(contentPos().x - before.x, 30, 1e-3);
    EXPECT_NEAR(contentPos().y - before.y, 0, 1e-3);
    up(130, 100, 2);
    EXPECT_EQ(scroll->state(), State::None);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PictureViewTest, PinchIsClampedToTheZoomBounds) {
    picture(2000, 2000);
    down(-100, 0, 1);
    down(100, 0, 2);
    move(-480, 0, 1);  // +380 px: 4.8, clamped to 3
    EXPECT_FLOAT_EQ(scroll->CurrentZoom(), 3);
    move(90, 0, 1);  // fingers nearly together: clamped to 1
    EXPECT_FLOAT_EQ(scroll->CurrentZoom(), 1);
    EXPECT_EQ(contentPos(), (Vec2{0, 0}));
}

TEST_F(PictureViewTest, PanningKeepsTheContentCoveringTheViewport) {
    picture(1000, 1000);  // fills the viewport at zoom 1
    struct Case {
        float zoom;
        Vec2 to;
        Vec2 expected;
    };
    const Case cases[] = {
        {2, {300, 0}, {300, 0}},        // within reach
        {2, {700, 0}, {500, 0}},        // left edges meet
        {2, {-700, 300}, {-500, 300}},  // right edges meet
        {2, {0, -900}, {0, -500}},      // top edges meet
        {1, {200, 200}, {0, 0}},        // at the fit the content cannot move
    };
    for (const Case& c : cases) {
        scroll->ResetObj();
        scroll->SetCurrentZoom(c.zoom);
        down(0, 0);
        move(c.to.x, c.to.y);
        EXPECT_NEAR(contentPos().x, c.expected.x, 1e-3) << c.to.x << ", " << c.to.y;
        EXPECT_NEAR(contentPos().y, c.expected.y, 1e-3) << c.to.x << ", " << c.to.y;
        up(c.to.x, c.to.y);
    }
    // The pan goes on from the corrected position: back by 100 moves it by 100.
    scroll->ResetObj();
    scroll->SetCurrentZoom(2);
    down(0, 0);
    move(700, 0);
    move(600, 0);
    EXPECT_NEAR(contentPos().x, 400, 1e-3);
    up(600, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(PictureViewTest, AWidePictureZoomedInPansSidewaysButStaysCentredUpAndDown) {
    picture(2000, 1000);  // 1000 x 500 at the fit
    struct Case {
        float zoom;
        Vec2 to;
        Vec2 expected;
    };
    const Case cases[] = {
        {1, {300, 200}, {0, 0}},       // the fit: nowhere to go
        {1.6f, {250, 200}, {250, 0}},  // 1600 x 800: sideways only
        {1.6f, {-450, -90}, {-300, 0}},
        {3, {100, 400}, {100, 250}},  // 3000 x 1500: both ways, up to the edges
    };
    for (const Case& c : cases) {
        scroll->ResetObj();
        scroll->SetCurrentZoom(c.zoom);
        down(0, 0);
        move(c.to.x, c.to.y);
        EXPECT_NEAR(contentPos().x, c.expected.x, 1e-3) << c.zoom << ": " << c.to.x << ", " << c.to.y;
        EXPECT_NEAR(contentPos().y, c.expected.y, 1e-3) << c.zoom << ": " << c.to.x << ", " << c.to.y;
        up(c.to.x, c.to.y);
    }
}

TEST_F(PictureViewTest, AStillPressHeldPastTheDelayIsALongPressAndNoTap) {
    picture(2000, 1000);
    int dragStarts = 0, dragEnds = 0;
    scroll->OnDragStart.add([&](Vec2) { ++dragStarts; });
    scroll->OnDragEnd.add([&] { ++dragEnds; });
    down(10, 10);
    wait(scroll->delayTillDrag);
    EXPECT_EQ(scroll->state(), State::Drag);
    up(10, 10);
    EXPECT_EQ(dragStarts, 1);
    EXPECT_EQ(dragEnds, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(pixel);

    tap(10, 10);  // a quick press and release still taps
    EXPECT_EQ(clicks, 1);
}

TEST_F(PictureViewTest, ZoomToEasesOutOverHalfASecondAndIgnoresPressesMeanwhile) {
    picture(2000, 2000);
    scroll->ZoomTo(100, 50, 2);
    const int steps = static_cast<int>(std::round(0.5f / dt()));
    for (int k = 1; k <= steps; ++k) {
        frames(1);
        const float e = engine::easeOutCubic(std::min(1.f, k * dt() / 0.5f));
        ASSERT_NEAR(scroll->CurrentZoom(), 1 + e, 1e-4) << k;
        ASSERT_NEAR(contentPos().x, 100 * e, 1e-3) << k;
        if (k < steps - 1) {
            EXPECT_TRUE(scroll->isAnimating());
            down(0, 0);  // ignored: no state change, no tap
            up(0, 0);
            k += 2;
        }
    }
    frames(1);
    EXPECT_FALSE(scroll->isAnimating());
    EXPECT_FLOAT_EQ(scroll->CurrentZoom(), 2);
    EXPECT_EQ(contentPos(), (Vec2{100, 50}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(PictureViewTest, HintZoomCentresTheRegionNumberAtTheMaximumZoom) {
    picture(2000, 1000);
    coloring::Region r = coloringtest::squareRegionWithId(0, 0, 1200, 600, 10);  // number at (1205, 605)
    area->ZoomInOnRegion(r);
    wait(0.6f);
    EXPECT_FLOAT_EQ(scroll->CurrentZoom(), 3);
    EXPECT_NEAR(contentPos().x, -(1205 - 1000) * 0.5f * 3, 1e-3);
    EXPECT_NEAR(contentPos().y, -(605 - 500) * 0.5f * 3, 1e-3);
    // The number's pixel is now at the viewport's centre.
    pixel.reset();
    tap(0, 0);
    ASSERT_TRUE(pixel);
    EXPECT_NEAR(pixel->first, 1205, 1);
    EXPECT_NEAR(pixel->second, 605, 1);
}

TEST_F(PictureViewTest, CompletionZoomsOutAndLocksTouchUntilTheNextSetup) {
    picture(2000, 1000);
    scroll->SetCurrentZoom(2);
    area->NotifyLevelCompleted();
    wait(0.6f);
    EXPECT_FLOAT_EQ(scroll->CurrentZoom(), scroll->MinZoom());
    tap(0, 0);
    EXPECT_FALSE(pixel);
    picture(2000, 1000);
    tap(0, 0);
    EXPECT_TRUE(pixel);
}

TEST_F(PictureViewTest, TheCachedPictureIsStretchedWhileAZoomAnimatesAndFreedWithThePicture) {
    picture(2000, 1000);
    engine::RasterCache* cache = area->pictureCache();
    ASSERT_TRUE(cache);
    EXPECT_GT(cache->tileCount(), 0);
    EXPECT_FALSE(cache->stretched());
    area->ZoomInOnRegion(data->regions[0]);
    frames(3);
    EXPECT_TRUE(scroll->isAnimating());
    EXPECT_TRUE(cache->holdScale);
    EXPECT_TRUE(cache->stretched());
    wait(0.6f);
    EXPECT_FALSE(scroll->isAnimating());
    EXPECT_FALSE(cache->holdScale);
    EXPECT_FALSE(cache->stretched());  // drawn again at the new scale
    area->Clear();
    EXPECT_EQ(cache->textureCount(), 0);
}

TEST_F(PictureViewTest, EachWheelNotchMultipliesTheZoomAboutTheCursorWithinTheBounds) {
    picture(2000, 2000);  // zoom 1 to 3
    const Vec2 at = screen(200, 100);
    auto wheel = [&](Vec2 where, float steps) {
        rt().injectEvent({platform::WindowEvent::Type::Wheel, 0, where.x, where.y, steps});
        frames(1);
    };
    auto pointUnderCursor = [&] {
        Vec2 under;
        EXPECT_TRUE(content().screenToLocal(at, under));
        return under;
    };
    const Vec2 before = pointUnderCursor();
    int zooms = 0;
    scroll->OnZoom.add([&](Vec2) { ++zooms; });

    wheel(at, 4);  // away from the user: in
    EXPECT_NEAR(scroll->CurrentZoom(), std::pow(1.15f, 4.f), 1e-4);
    EXPECT_NEAR(pointUnderCursor().x, before.x, 1e-2);
    EXPECT_NEAR(pointUnderCursor().y, before.y, 1e-2);
    EXPECT_EQ(zooms, 1) << "the labels hear of it as of a pinch";
    wheel(at, 3);
    wheel(at, -3);
    EXPECT_NEAR(scroll->CurrentZoom(), std::pow(1.15f, 4.f), 1e-4);
    EXPECT_NEAR(pointUnderCursor().x, before.x, 1e-2);
    wheel(at, -4);  // as many notches back: the fit again
    EXPECT_NEAR(scroll->CurrentZoom(), 1, 1e-4);
    EXPECT_NEAR(contentPos().x, 0, 1e-2);
    EXPECT_NEAR(contentPos().y, 0, 1e-2);

    wheel(at, 40);
    EXPECT_FLOAT_EQ(scroll->CurrentZoom(), 3);
    wheel(at, -40);
    EXPECT_FLOAT_EQ(scroll->CurrentZoom(), 1);
    EXPECT_EQ(contentPos(), (Vec2{0, 0})) << "zoomed out, the picture is centred again";

    // Off the view the wheel does nothing.
    wheel(screen(0, 800), 5);
    EXPECT_FLOAT_EQ(scroll->CurrentZoom(), 1);
}

TEST_F(PictureViewTest, PlusAndMinusZoomAboutTheCentreAndTheArrowsMoveTheViewLikeAMap) {
    picture(2000, 2000);  // zoom 1 to 3; at 1 the picture just covers the 1000 x 1000 view
    auto press = [&](engine::Key key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            rt().injectEvent({platform::WindowEvent::Type::KeyDown, 0, 0, 0, 0, key});
            rt().injectEvent({platform::WindowEvent::Type::KeyUp, 0, 0, 0, 0, key});
        }
        frames(1);
    };
    int moves = 0;
    scroll->OnMove.add([&](Vec2) { ++moves; });

    press(engine::Key::Left);
    EXPECT_EQ(contentPos(), (Vec2{0, 0})) << "at the fit there is nowhere to move";

    press(engine::Key::Plus, 2);
    EXPECT_NEAR(scroll->CurrentZoom(), 1.15f * 1.15f, 1e-4);
    EXPECT_NEAR(contentPos().x, 0, 1e-3) << "about the view's centre";
    EXPECT_NEAR(contentPos().y, 0, 1e-3);

    // The scaled picture overflows the view by (1322.5 - 1000) / 2 = 161.25 on each side.
    const float overflow = (1000 * scroll->CurrentZoom() - 1000) / 2;
    press(engine::Key::Left);  // the view moves left: the picture moves right
    EXPECT_NEAR(contentPos().x, 100, 1e-3);
    press(engine::Key::Up);  // the view moves up: the picture moves down
    EXPECT_NEAR(contentPos().y, -100, 1e-3);
    press(engine::Key::Right, 3);
    EXPECT_NEAR(contentPos().x, -overflow, 1e-3) << "stops at the picture's edge";
    press(engine::Key::Down, 5);
    EXPECT_NEAR(contentPos().y, overflow, 1e-3);
    EXPECT_GE(moves, 4);

    press(engine::Key::Minus, 10);
    EXPECT_FLOAT_EQ(scroll->CurrentZoom(), 1);
    EXPECT_EQ(contentPos(), (Vec2{0, 0}));

    // A popup over the view's centre takes the keys away from the picture.
    box(*canvas, "popup", 0, 0, 400, 400);
    frames(1);
    press(engine::Key::Plus, 3);
    EXPECT_FLOAT_EQ(scroll->CurrentZoom(), 1);
}

TEST_F(PictureViewTest, ZoomingOutWithTheWheelNearAnEdgeKeepsThePictureCoveringTheView) {
    picture(2000, 2000);
    scroll->SetCurrentZoom(3);
    content().rect().anchoredPosition = {1000, 1000};  // the picture's bottom-left corner at the view's
    const Vec2 far = screen(-480, -480);
    rt().injectEvent({platform::WindowEvent::Type::Wheel, 0, far.x, far.y, -2});
    frames(1);
    const float z = scroll->CurrentZoom();
    EXPECT_NEAR(z, 3 / (1.15f * 1.15f), 1e-4);
    // About the cursor alone the picture would leave a gap at the left and bottom; its edges meet the view's.
    const float half = (1000 * z - 1000) / 2;
    EXPECT_NEAR(contentPos().x, half, 1e-2);
    EXPECT_NEAR(contentPos().y, half, 1e-2);
}

TEST_F(PictureViewTest, CompletionZoomsOutIntoTheRoomThePanelLeaves) {
    // A panel from -600 to -200: over the viewport's (-500..500) lowest 300 units.
    engine::Object& panel = box(*canvas, "panel", 0, -400, 1080, 400, false);
    area->completionPanel = panel.ref();
    struct Case {
        int w, h;
        float zoom;  // the room is 1000 x 700, its middle 150 up
    };
    const Case cases[] = {{1000, 1000, 0.7f}, {2000, 1000, 1}, {1000, 2000, 0.7f}};
    for (const Case& c : cases) {
        picture(c.w, c.h);
        scroll->SetCurrentZoom(1.5f);
        area->NotifyLevelCompleted();
        wait(0.6f);
        EXPECT_NEAR(scroll->CurrentZoom(), c.zoom, 1e-4) << c.w << " x " << c.h;
        engine::Rect bounds;
        ASSERT_TRUE(area->PictureScreenBounds(bounds));
        EXPECT_LE(bounds.y + bounds.height, screen(0, -200).y + 1e-2f) << "above the panel";
        EXPECT_GE(bounds.y, screen(0, 500).y - 1e-2f) << "below the view's top";
        EXPECT_NEAR(bounds.y + bounds.height / 2, screen(0, 150).y, 1e-2) << "centred in the room";
        EXPECT_NEAR(bounds.x + bounds.width / 2, screen(0, 0).x, 1e-2);
        tap(0, 150);
        EXPECT_FALSE(pixel) << "touch stays off";
    }
    // The next picture has the whole view again.
    picture(1000, 1000);
    EXPECT_EQ(scroll->bottomInset, 0);
    EXPECT_EQ(contentPos(), (Vec2{0, 0}));
}

}  // namespace
