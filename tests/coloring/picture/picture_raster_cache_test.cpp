// The picture drawn from cached tiles against the same picture drawn from its
// meshes, on the headless backend's software renderer: identical pixels at a
// settled zoom, after painting and after a selection change; panning draws no
// tile again; a zoom stretches the tiles until it settles; tiles cover only
// the view and are freed with the picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "coloring/picture/highlight_pattern.h"
#include "coloring/picture/picture_creator.h"
#include "coloring/picture/picture_source.h"
#include "engine/engine_modules.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/raster_cache.h"
#include "platform/devices/backend.h"

namespace {

constexpr int kScreenW = 600, kScreenH = 800;
constexpr int kPicture = 360;

// Polygons of 12 points fanned from their centre, 30 px apart, so edges run
// at every angle; four colours.
std::shared_ptr<coloring::LevelFileData> fanPicture() {
    auto d = std::make_shared<coloring::LevelFileData>();
    d->imageWidth = d->imageHeight = kPicture;
    d->colors = {{1, 0, 0, 1}, {0, 0.6f, 0.2f, 1}, {0.1f, 0.2f, 0.9f, 1}, {0.9f, 0.8f, 0.1f, 1}};
    const int cells = kPicture / 30;
    for (int k = 0; k < cells * cells; ++k) {
        coloring::Region r;
        r.id = k;
        r.colorIndex = k % 4;
        const int x = (k % cells) * 30, y = (k / cells) * 30;
        r.bounds = {x, y, x + 28, y + 28};
        r.points.push_back({14, 14});
        for (int i = 0; i < 11; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 11 + 0.3f * static_cast<float>(k);
            r.points.push_back({14 + 13.3f * std::cos(a), 14 + 13.3f * std::sin(a)});
        }
        for (int i = 1; i < 12; ++i) r.triangles.insert(r.triangles.end(), {0, i, i % 11 + 1});
        r.numberX = x + 14;
        r.numberY = y + 14;
        r.numberSize = 20;
        d->regions.push_back(r);
    }
    return d;
}

class PictureRasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::setConsoleEnabled(false);
        dir_ = std::filesystem::temp_directory_path() /
               ("sc_raster_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "scenes");
        std::ofstream(dir_ / "scenes/Empty.json") << R"({"objects": []})";
        std::string error;
        auto backend = platform::makeBackend("headless", {kScreenW, kScreenH, "test"}, error);
        ASSERT_TRUE(backend) << error;
        engine::RuntimeOptions options;
        options.resourceRoots = {dir_};
        options.fixedStep = true;
        rt_ = std::make_unique<engine::Runtime>(std::move(backend), platform::makeStandInDeviceServices(), options);
        engine::installEngineModules(*rt_);
        ASSERT_TRUE(rt_->loadSceneNow("Empty", error)) << error;

        engine::Object& canvasObject = rt_->activeScene()->createObject("Canvas");
        auto* canvas = canvasObject.addComponent<engine::Canvas>();
        canvas->referenceWidth = kScreenW;  // one canvas unit per pixel
        canvas->refresh();
        content_ = &canvasObject.createChild("content");
        engine::Object& pictureObject = content_->createChild("picture");
        pictureObject.rect().sizeDelta = {kPicture, kPicture};
        cache_ = pictureObject.addComponent<engine::RasterCache>();
        creator_ = pictureObject.addComponent<coloring::PictureCreator>();
        creator_->Setup(coloring::pictureSourceOf(data_, [this](std::int32_t id) { return colored_.count(id) > 0; }),
                        coloring::makeHighlightPattern());
        creator_->SetSelectedColor(0);
        for (int id : {1, 6, 13, 40}) colored_.insert(id);
        creator_->SetAllDirty();
    }
    void TearDown() override {
        rt_.reset();
        std::filesystem::remove_all(dir_);
        engine::log::setConsoleEnabled(true);
    }

    void place(float x, float y, float scale) {
        content_->rect().anchoredPosition = {x, y};
        content_->rect().localScale = {scale, scale};
    }
    // One frame drawn (with the cache, or straight from the meshes) and read back.
    platform::Image draw(bool cached) {
        cache_->enabled = cached;
        platform::RenderDevice& device = *rt_->backend().render;
        device.beginFrame(20, 30, 40);
        rt_->system<engine::CanvasSystem>()->render(*rt_, device);
        platform::Image image;
        EXPECT_TRUE(device.readPixels(image));
        device.endFrame();
        return image;
    }
    // Pixels that differ between the cached and the direct drawing; the
    // first one is kept for the failure message.
    int differences() {
        const platform::Image cached = draw(true);
        const platform::Image direct = draw(false);
        EXPECT_EQ(cached.rgba.size(), direct.rgba.size());
        int different = 0;
        for (std::size_t i = 0; i + 3 < std::min(cached.rgba.size(), direct.rgba.size()); i += 4)
            if (std::memcmp(&cached.rgba[i], &direct.rgba[i], 4) != 0 && different++ == 0)
                firstDifference = {static_cast<float>(i / 4 % kScreenW), static_cast<float>(i / 4 / kScreenW)};
        return different;
    }

    engine::Vec2 firstDifference;
    std::filesystem::path dir_;
    std::unique_ptr<engine::Runtime> rt_;
    std::shared_ptr<coloring::LevelFileData> data_ = fanPicture();
    std::set<std::int32_t> colored_;
    engine::Object* content_ = nullptr;
    engine::RasterCache* cache_ = nullptr;
    coloring::PictureCreator* creator_ = nullptr;
};

TEST_F(PictureRasterCacheTest, ASettledPictureIsPixelIdenticalToTheMeshes) {
    struct Case {
        float x, y, scale;
    };
    // Whole and fractional positions, enlarged across several tiles and shrunk;
    // at 22 x the highlighted triangles are big enough to be split for the
    // software renderer.
    for (Case c : {Case{0, 0, 1}, Case{13.25f, -7.5f, 1.7f}, Case{-150.4f, 220.1f, 2.9f}, Case{31, 5, 0.63f},
                   Case{-2000.75f, 900.5f, 22}}) {
        place(c.x, c.y, c.scale);
        draw(true);  // the first frame at a new scale settles it
        EXPECT_EQ(differences(), 0) << "at (" << c.x << ", " << c.y << ") scale " << c.scale << ", first at "
                                    << firstDifference.x << ", " << firstDifference.y;
    }
}

TEST_F(PictureRasterCacheTest, PaintingARegionRedrawsOnlyItsPixels) {
    place(4, -3, 1.5f);
    for (int i = 0; i < 8; ++i) draw(true);
    const std::uint64_t before = cache_->pixelsRasterised();
    colored_.insert(8);  // colour 0, highlighted until painted
    creator_->SetRegionDirty(8);
    EXPECT_EQ(differences(), 0);
    const std::uint64_t redrawn = cache_->pixelsRasterised() - before;
    EXPECT_GT(redrawn, 0u);
    // Its 29 x 29 picture pixels at scale 1.5 with a rim of 2 px: about 2,300
    // of the picture's 291,600.
    EXPECT_LT(redrawn, 3000u);

    // The overview catches up once a zoom shows it: the same region at scale 1.
    const std::uint64_t settled = cache_->pixelsRasterised();
    cache_->holdScale = true;
    place(0, 0, 0.5f);
    draw(true);
    EXPECT_TRUE(cache_->stretched());
    EXPECT_GT(cache_->pixelsRasterised(), settled);
    EXPECT_LT(cache_->pixelsRasterised() - settled, 1500u);
}

TEST_F(PictureRasterCacheTest, ASelectionChangeRedrawsTheRegionsOfBothColours) {
    place(0, 0, 1.2f);
    draw(true);
    creator_->SetSelectedColor(2);
    EXPECT_EQ(differences(), 0);
    creator_->SetSelectedColor(-1);
    EXPECT_EQ(differences(), 0);
}

TEST_F(PictureRasterCacheTest, PanningByWholePixelsDrawsNoTileAgain) {
    place(0, 0, 1.4f);
    for (int i = 0; i < 8; ++i) draw(true);  // the tiles out of view come a frame apart
    const int before = cache_->tilesRasterised();
    for (int step = 1; step <= 5; ++step) {
        place(static_cast<float>(step * 9), static_cast<float>(-step * 4), 1.4f);
        EXPECT_EQ(differences(), 0) << "step " << step;
    }
    EXPECT_EQ(cache_->tilesRasterised(), before);
}

TEST_F(PictureRasterCacheTest, AZoomStretchesTheTilesUntilItSettles) {
    place(0, 0, 1);
    for (int i = 0; i < 8; ++i) draw(true);
    const int before = cache_->tilesRasterised();
    cache_->holdScale = true;
    for (float s : {1.1f, 1.3f, 1.6f}) {
        place(0, 0, s);
        draw(true);
        EXPECT_TRUE(cache_->stretched());
    }
    EXPECT_EQ(cache_->tilesRasterised(), before);
    cache_->holdScale = false;
    draw(true);  // the scale has stayed put and nothing holds it: drawn again
    EXPECT_FALSE(cache_->stretched());
    EXPECT_GT(cache_->tilesRasterised(), before);
    EXPECT_EQ(differences(), 0);

    // Without a hold, a scale that still changes from frame to frame stretches too.
    place(0, 0, 1.7f);
    draw(true);
    EXPECT_TRUE(cache_->stretched());
}

TEST_F(PictureRasterCacheTest, TilesCoverOnlyTheViewAndGoWithThePicture) {
    place(0, 0, 6);  // 2160 px wide: most of it off screen
    draw(true);
    const int across = (kScreenW + 2 * engine::RasterCache::kMargin) / engine::RasterCache::kTileSize + 2;
    const int down = (kScreenH + 2 * engine::RasterCache::kMargin) / engine::RasterCache::kTileSize + 2;
    EXPECT_GT(cache_->tileCount(), 0);
    EXPECT_LE(cache_->tileCount(), across * down);
    creator_->Clear();
    EXPECT_EQ(cache_->textureCount(), 0);
}

// ---- one texture for the whole picture, drawn once (thumbnails) ----

TEST_F(PictureRasterCacheTest, AWholeTextureIsDrawnOnceAndMatchesTheMeshesWhereverItMovesByWholePixels) {
    cache_->whole = true;
    struct Case {
        float x, y, scale;
    };
    // Shrunk, enlarged, and partly off screen (right and below; off the top
    // and the left the software renderer rounds the meshes' negative positions
    // the other way).
    for (Case c : {Case{0, 0, 1}, Case{31, 5, 0.63f}, Case{220, -330, 1.7f}}) {
        place(c.x, c.y, c.scale);
        draw(true);
        draw(true);  // a scale that changed since the last frame is drawn directly at first
        EXPECT_EQ(cache_->textureCount(), 1);
        const int drawn = cache_->tilesRasterised();
        for (int step = 1; step <= 4; ++step) {
            place(c.x + static_cast<float>(step * 17), c.y - static_cast<float>(step * 9), c.scale);
            EXPECT_EQ(differences(), 0) << "scale " << c.scale << " step " << step << ", first at " << firstDifference.x
                                        << ", " << firstDifference.y;
        }
        EXPECT_EQ(cache_->tilesRasterised(), drawn) << "scale " << c.scale;
    }
}

TEST_F(PictureRasterCacheTest, AWholeTextureAtAFractionalPositionGoesToTheNearestWholePixel) {
    cache_->whole = true;
    place(10.4f, 20.3f, 1.3f);
    draw(true);
    const platform::Image cached = draw(true);
    place(10, 20, 1.3f);
    const platform::Image direct = draw(false);
    EXPECT_TRUE(cached.rgba == direct.rgba);
}

TEST_F(PictureRasterCacheTest, AWholeTextureRedrawsOnlyWhatChanged) {
    cache_->whole = true;
    place(4, -3, 1.5f);
    draw(true);
    const std::uint64_t before = cache_->pixelsRasterised();
    colored_.insert(8);
    creator_->SetRegionDirty(8);
    EXPECT_EQ(differences(), 0);
    const std::uint64_t redrawn = cache_->pixelsRasterised() - before;
    EXPECT_GT(redrawn, 0u);
    EXPECT_LT(redrawn, 3000u) << "the region's pixels, not the picture's 291,600";
    creator_->SetSelectedColor(2);
    EXPECT_EQ(differences(), 0);
    colored_.insert({2, 3, 4});
    creator_->SetAllDirty();
    EXPECT_EQ(differences(), 0);
}

TEST_F(PictureRasterCacheTest, AWholeTextureWaitsForAMovingScaleToHold) {
    cache_->whole = true;
    place(0, 0, 1);
    draw(true);
    const int drawn = cache_->tilesRasterised();
    for (float s : {1.1f, 1.25f, 1.4f}) {
        place(0, 0, s);
        draw(true);
        EXPECT_EQ(cache_->textureCount(), 0) << "drawn directly while the scale moves";
        EXPECT_EQ(differences(), 0) << "drawn again once it holds, at " << s;
        EXPECT_EQ(cache_->textureCount(), 1);
    }
    EXPECT_EQ(cache_->tilesRasterised(), drawn + 3) << "once per pause of the animation";
}

}  // namespace
