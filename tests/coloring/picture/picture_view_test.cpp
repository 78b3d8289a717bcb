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
        {2048, 1024, 1024, 1024, 0.5f, 3},       // shrunk: 1 + 1 / 0.5
        {512, 512, 1024, 1024, 2.05f, -1.05f},   // fits exactly once: enlarged, the scale subtracted
        {1000, 500, 1000, 1000, 1.05f, -0.05f},  // fits at its own size: min(1, 2, 2) + 0.05
        {300, 200, 1000, 1000, 2.05f, -1.05f},   // enlarged at most twice
        {1000, 4000, 1000, 1000, 0.25f, 5},
    };
    for (const Case& c : cases) {
        const float scale = PictureArea::fitScale(c.w, c.h, c.cw, c.ch);
        EXPECT_FLOAT_EQ(scale, c.scale) << c.w << " x " << c.h;
        EXPECT_NEAR(PictureArea::maxZoomFor(1, scale), c.maxZoomWithMaxScale1, 1e-5) << c.w << " x " << c.h;
    }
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

    picture(500, 500);
    EXPECT_FLOAT_EQ(area->pictureContainer()->rect().localScale.x, 2.05f);
    EXPECT_FLOAT_EQ(scroll->MaxZoom(), scroll->MinZoom());

    area->Setup({});  // no active level
    EXPECT_FALSE(area->pictureContainer()->activeSelf());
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
    picture(2000, 1000);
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
    picture(2000, 1000);
    down(-100, 0, 1);
    down(100, 0, 2);
    move(-480, 0, 1);  // +380 px: 4.8, clamped to 3
    EXPECT_FLOAT_EQ(scroll->CurrentZoom(), 3);
    move(90, 0, 1);  // fingers nearly together: clamped to 1
    EXPECT_FLOAT_EQ(scroll->CurrentZoom(), 1);
    EXPECT_EQ(contentPos(), (Vec2{0, 0}));
}

TEST_F(PictureViewTest, PanningKeepsTheContentCoveringTheViewport) {
    picture(2000, 1000);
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
    picture(2000, 1000);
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

TEST_F(PictureViewTest, TheMouseWheelZoomsAboutTheCursor) {
    picture(2000, 1000);
    scroll->mouseWheelZoomScale = 0.1f;
    const Vec2 at = screen(200, 100);
    rt().injectEvent({platform::WindowEvent::Type::Wheel, 0, at.x, at.y, 5});
    frames(1);
    EXPECT_NEAR(scroll->CurrentZoom(), 1.5f, 1e-4);
    Vec2 under;
    ASSERT_TRUE(content().screenToLocal(at, under));
    EXPECT_NEAR(under.x, 200, 1e-3);
    EXPECT_NEAR(under.y, 100, 1e-3);
    // Off the view the wheel does nothing.
    const Vec2 off = screen(0, 800);
    rt().injectEvent({platform::WindowEvent::Type::Wheel, 0, off.x, off.y, 5});
    frames(1);
    EXPECT_NEAR(scroll->CurrentZoom(), 1.5f, 1e-4);
}

}  // namespace
