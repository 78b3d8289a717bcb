// The library's thumbnails drawn from one texture each (a RasterCache on the
// item's picture): drawn once while the grid scrolls, drawn again when a
// slot gets another level or the level's progress changes; their textures
// stay as many as the items however far the grid scrolls, and go on low
// memory and with the scene. Counted through the test backend's render
// device, which records the triangles drawn into each target texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "coloring/flow_fixture.h"
#include "coloring/screens/level_list_item.h"
#include "coloring/screens/library_screen.h"
#include "engine/files.h"
#include "engine/object.h"
#include "engine/ui/raster_cache.h"
#include "engine/ui/screen_bounds.h"
#include "engine/ui/scroll/scroll_rect.h"
#include "platform/testing/null_render_device.h"

using coloring::LevelData;
using coloring::LevelListItem;

namespace {

// The flow fixture's "main" screen made a library: a grid of two columns in
// a 1000 x 700 view (two rows and a half of 300 in view).
const char* kLibraryComponents = R"([{"type": "CanvasGroup"}, {"type": "LibraryScreen", "id": "main",
  "categoryListItemPrefab": {"inline": {"name": "Category", "rect": {"size": [200, 80]}, "components": [
    {"type": "Image"}, {"type": "Button"}, {"type": "CategoryListItem", "categoryText": {"ref": "./Label"}}],
    "children": [{"name": "Label", "components": [{"type": "Text"}]}]}},
  "categoryListContainer": {"ref": "Canvas/Main/Categories"},
  "levelListItemPrefab": {"inline": {"name": "Item", "rect": {"size": [300, 300]}, "components": [
    {"type": "Image"}, {"type": "Button"}, {"type": "LevelListItem", "pictureCreator": {"ref": "./Frame/Picture"},
     "loadingIndicator": {"ref": "./Spinner"}}],
    "children": [{"name": "Frame", "rect": {"size": [240, 240]}, "components": [{"type": "RectMask"}],
                  "children": [{"name": "Picture", "components": [{"type": "RasterCache", "whole": true},
                                                                  {"type": "PictureCreator"}]}]},
                 {"name": "Spinner"}]}},
  "levelListContainer": {"ref": "Canvas/Main/Levels/Content"},
  "levelListScrollRect": {"ref": "Canvas/Main/Levels"}}])";
const char* kLibraryChildren = R"([
  {"name": "Categories", "rect": {"size": [1000, 80]}, "components": [{"type": "HorizontalLayoutGroup"}]},
  {"name": "Levels", "rect": {"size": [1000, 700]}, "components": [{"type": "Image"}, {"type": "RectMask"},
    {"type": "ScrollRect", "content": {"ref": "Canvas/Main/Levels/Content"}, "horizontal": false, "inertia": false}],
   "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
      "size": [0, 0]}, "components": [{"type": "GridLayoutGroup", "constraint": "FixedColumnCount",
      "constraintCount": 2}, {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]}])";

constexpr int kLevels = 40;

// Level k is 80 x 80 pixels of n x n squares, n = 4 (k % 4 + 1), in two
// colours: 32 to 512 triangles in pictures of one size, so what a texture
// was drawn with tells which level it shows.
int sideOf(int k) { return 4 * (k % 4 + 1); }
int regionsOf(int k) { return sideOf(k) * sideOf(k); }

coloring::LevelFileData gridPicture(int k) {
    std::vector<coloring::Region> regions;
    const int n = sideOf(k), size = 80 / n;
    for (int i = 0; i < n * n; ++i)
        regions.push_back(coloringtest::squareRegion(i % 2, i % n * size, i / n * size, size - 1));
    auto d = coloringtest::picture(2, std::move(regions));
    d.imageWidth = d.imageHeight = 80;
    return d;
}

class ThumbnailCacheTest : public coloringtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        auto scene = nlohmann::json::parse(*engine::files::readText(dir_ / "res/scenes/Coloring.json"));
        for (auto& top : scene["objects"])
            if (top["name"] == "Canvas")
                for (auto& screen : top["children"])
                    if (screen["name"] == "Main") {
                        screen["components"] = nlohmann::json::parse(kLibraryComponents);
                        screen["children"] = nlohmann::json::parse(kLibraryChildren);
                    }
        writeResource("scenes/Coloring.json", scene.dump());
        std::string catalog = R"({"categories": [{"displayName": "All of them", "levels": [)";
        for (int k = 0; k < kLevels; ++k) {
            const std::string name = "l" + std::to_string(k);
            writeLevel(name, name, gridPicture(k));
            catalog += (k ? ", " : "") + std::string(R"({"levelFile": "Levels/)") + name + "\"}";
        }
        writeResource("Data/ColoringCatalog.json", catalog + "]}]}");
        loadFlow();
        scrollTo(100);  // two rows and a half of pictures in view
        frames(1);
        ASSERT_TRUE(framesUntil([&] { return loaded(); }));
        frames(1);
    }

    platform::NullRenderDevice& device() { return dynamic_cast<platform::NullRenderDevice&>(*rt().backend().render); }
    engine::ScrollRect& scroll() {
        return *rt().activeScene()->findPath("Canvas/Main/Levels")->getComponent<engine::ScrollRect>();
    }
    // Every level item there is, shown or parked in the pool.
    std::vector<LevelListItem*> allItems() { return rt().findComponents<LevelListItem>(true); }
    std::vector<LevelListItem*> shownItems() { return rt().findComponents<LevelListItem>(); }
    // The items whose picture shows in the grid's view.
    std::vector<LevelListItem*> inView() {
        engine::Object& view = *rt().activeScene()->findPath("Canvas/Main/Levels");
        const platform::IntRect shown = engine::toPixelRect(
            engine::screenBounds(view.localToScreen(), view.localRect()));
        std::vector<LevelListItem*> out;
        for (LevelListItem* item : shownItems()) {
            const engine::Object& picture = item->pictureCreator->object();
            const platform::IntRect r = engine::toPixelRect(
                engine::screenBounds(picture.localToScreen(), picture.localRect()));
            if (engine::intersect(r, shown).h > 0) out.push_back(item);
        }
        return out;
    }
    static engine::RasterCache& cacheOf(LevelListItem& item) {
        return *item.pictureCreator->object().getComponent<engine::RasterCache>();
    }
    bool loaded() {
        auto shown = shownItems();
        return !shown.empty() && std::none_of(shown.begin(), shown.end(), [](auto* i) { return i->IsLoading(); });
    }
    int rasterisations() {
        int n = 0;
        for (LevelListItem* item : allItems()) n += cacheOf(*item).tilesRasterised();
        return n;
    }
    // Triangles one frame sends to the device.
    std::uint64_t frameTriangles() {
        const std::uint64_t before = device().trianglesDrawn();
        frames(1);
        return device().trianglesDrawn() - before;
    }
    void scrollTo(float y) { scroll().setContentAnchoredPosition({0, y}); }
    static int levelNumber(const LevelListItem& item) { return std::stoi(item.LevelId().substr(1)); }
    // What the item's texture was drawn with since it was made: its level's
    // two triangles per region, once, and the odd background.
    ::testing::AssertionResult showsItsLevel(LevelListItem& item) {
        const engine::RasterCache& cache = cacheOf(item);
        if (!cache.wholeTexture()) return ::testing::AssertionFailure() << item.LevelId() << " has no texture";
        const std::uint64_t drawn = device().trianglesInto(cache.wholeTexture());
        const auto expected = static_cast<std::uint64_t>(2 * regionsOf(levelNumber(item)));
        if (drawn < expected || drawn > expected + 16)
            return ::testing::AssertionFailure()
                   << item.LevelId() << "'s texture got " << drawn << " triangles, not " << expected;
        return ::testing::AssertionSuccess();
    }
};

TEST_F(ThumbnailCacheTest, ScrollingMovesTheTexturesWithoutDrawingThePicturesAgain) {
    const auto shown = inView();
    ASSERT_GE(shown.size(), 4u);
    for (LevelListItem* item : shown) EXPECT_TRUE(showsItsLevel(*item));
    const int before = rasterisations();
    std::uint64_t most = 0;
    for (int step = 1; step <= 12; ++step) {
        // Whole and fractional positions; no other picture comes into view.
        scrollTo(100 + static_cast<float>(step * 5) + 0.3f * static_cast<float>(step % 3));
        most = std::max(most, frameTriangles());
        EXPECT_EQ(inView().size(), shown.size());
    }
    EXPECT_EQ(rasterisations(), before);
    // A quad per thumbnail and the items' backgrounds, against the pictures'
    // triangles when they are drawn from their meshes.
    std::uint64_t pictures = 0;
    for (LevelListItem* item : shown) pictures += static_cast<std::uint64_t>(2 * regionsOf(levelNumber(*item)));
    EXPECT_LT(most, 64u);
    for (LevelListItem* item : shown) cacheOf(*item).enabled = false;
    EXPECT_GT(frameTriangles(), pictures) << "drawn from the meshes, the same frame sends every picture";
}

TEST_F(ThumbnailCacheTest, ASlotThatGetsAnotherLevelShowsItAndTheTexturesStayAsManyAsTheItems) {
    std::size_t mostTargets = 0;
    // Down the whole list, where each level is loaded when its row comes,
    // then back up a few rows, to levels still loaded.
    std::vector<int> stops;
    for (int row = 1; row <= kLevels / 2; ++row) stops.push_back(row);
    for (int row = kLevels / 2 - 1; row >= kLevels / 2 - 8; --row) stops.push_back(row);
    for (int row : stops) {
        scrollTo(static_cast<float>(row * 150));
        frames(1);  // the rows that come into view are bound
        ASSERT_TRUE(framesUntil([&] { return loaded(); }));
        frames(1);
        for (LevelListItem* item : inView()) EXPECT_TRUE(showsItsLevel(*item)) << "scrolled to " << row * 150;
        mostTargets = std::max(mostTargets, device().targetCount());
        EXPECT_LE(device().targetCount(), allItems().size());
    }
    EXPECT_LE(allItems().size(), 12u) << "the items are recycled";
    EXPECT_GE(mostTargets, inView().size());
}

TEST_F(ThumbnailCacheTest, PaintingALevelDrawsItsThumbnailAgainWhenTheLibraryShowsIt) {
    LevelListItem* first = inView().front();
    const int drawnBefore = cacheOf(*first).tilesRasterised();
    std::shared_ptr<LevelData> level;
    for (const auto& l : game->AllLevels())
        if (l->Id() == first->LevelId()) level = l;
    ASSERT_TRUE(level);

    startAndLoad(level);
    bool completed = false, hint = false, coins = false;
    ASSERT_TRUE(game->TryColorRegion(2, 6, 0, completed, hint, coins));
    screens().Show("main");
    ASSERT_TRUE(framesUntil([&] { return loaded(); }));
    frames(3);
    EXPECT_GT(cacheOf(*first).tilesRasterised(), drawnBefore) << "the picture with its painted region";
    EXPECT_TRUE(showsItsLevel(*first));
    const int drawnAfter = cacheOf(*first).tilesRasterised();
    frames(5);
    EXPECT_EQ(cacheOf(*first).tilesRasterised(), drawnAfter);
}

TEST_F(ThumbnailCacheTest, ALostTextureIsMadeAgainAndTexturesGoOnLowMemoryAndWithTheScene) {
    const std::size_t shown = inView().size();
    ASSERT_GE(shown, 4u);
    EXPECT_EQ(device().targetCount(), shown);

    // The device forgets a texture; the next redraw finds out and makes a new one.
    LevelListItem& item = *inView().front();
    const platform::TextureId lost = cacheOf(item).wholeTexture();
    device().destroyTexture(lost);
    item.pictureCreator->SetAllDirty();
    frames(2);
    EXPECT_NE(cacheOf(item).wholeTexture(), lost);
    EXPECT_TRUE(showsItsLevel(item));

    rt().notifyLowMemory();
    EXPECT_EQ(device().targetCount(), 0u);
    frames(1);
    EXPECT_EQ(device().targetCount(), shown) << "those in view are drawn again";

    writeResource("scenes/Other.json", R"({"objects": []})");
    std::string error;
    ASSERT_TRUE(rt().loadSceneNow("Other", error)) << error;
    EXPECT_EQ(device().targetCount(), 0u);
}

}  // namespace
