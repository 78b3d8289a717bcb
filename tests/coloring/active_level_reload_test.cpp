// The level on the game screen when the loading cache unloads its data: it
// loads again at once, as a start without interstitial that no network check
// stops, and keeps its progress; other levels' evictions, a level whose load
// never succeeded and a level left meanwhile are not loaded again. The
// cache here keeps one level, so loading another evicts the open one.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "flow_fixture.h"

using coloring::LevelData;
using coloringtest::picture;
using coloringtest::squareRegion;
using engine::log::Level;
using Strings = std::vector<std::string>;

namespace {

const std::string kReloadLine =
    "[GameManager] ReloadActiveLevel | The data of level open was unloaded while it is on "
    "screen; loading it again.";

class ActiveLevelReloadTest : public coloringtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // The flow scene with a cache of one level.
        std::ifstream in(dir_ / "res" / "scenes" / "Coloring.json");
        std::string scene{std::istreambuf_iterator<char>(in), {}};
        const std::string plain = R"({"type": "LoadManager"})";
        scene.replace(scene.find(plain), plain.size(), R"({"type": "LoadManager", "maxLoadedLevels": 1})");
        writeResource("scenes/Coloring.json", scene);
        open = writtenLevel("open", picture(1, {squareRegion(0, 0, 0, 10), squareRegion(0, 20, 0, 10)}));
        other = writtenLevel("other", picture(1, {squareRegion(0, 0, 0, 10)}));
        loadFlow();
    }
    // Opens the level and paints its first region.
    void openAndPaint() {
        startAndLoad(open);
        bool completed, hint, coins;
        ASSERT_TRUE(game->TryColorRegion(2, 6, 0, completed, hint, coins));
        sent.clear();
        logs.clear();
    }
    // A thumbnail's request, which evicts the open level.
    int loadOther() {
        return loads->Load(other, [](const std::shared_ptr<LevelData>&, bool) {});
    }
    int painted() { return static_cast<int>(open->LevelSaveData()->coloredRegions.size()); }

    std::shared_ptr<LevelData> open, other;
};

TEST_F(ActiveLevelReloadTest, TheOpenLevelLoadsAgainWhenItsDataIsEvictedAndKeepsItsProgress) {
    openAndPaint();
    const int occasions = core::GameInfo::GecisReklamGosterimAdedi();
    loadOther();
    EXPECT_FALSE(open->LevelFileData()) << "evicted";
    EXPECT_TRUE(game->IsReloadingActiveLevel());
    EXPECT_EQ(sent, (Strings{"LevelLoading"}));
    EXPECT_EQ(count(Level::Info, kReloadLine), 1);
    EXPECT_EQ(count(Level::Info, "[GameManager] StartLevel | Starting level open (interstitial: no)"), 1);
    EXPECT_EQ(game->ReloadActiveLevel(), true) << "asking again while it reloads starts nothing new";
    EXPECT_EQ(count(Level::Info, kReloadLine), 1);

    ASSERT_TRUE(framesUntil([&] { return !game->IsLevelLoading(); }));
    EXPECT_TRUE(open->LevelFileData());
    EXPECT_FALSE(game->IsReloadingActiveLevel());
    EXPECT_EQ(sent, (Strings{"LevelLoading", "LevelLoadFinished:true"}));
    EXPECT_EQ(game->ActiveLevelData(), open);
    EXPECT_EQ(painted(), 1);
    EXPECT_EQ(core::GameInfo::GecisReklamGosterimAdedi(), occasions) << "within the free starts, nothing counts";
    EXPECT_EQ(ads->interstitialShows, 0);

    bool completed, hint, coins;
    EXPECT_TRUE(game->TryColorRegion(22, 6, 0, completed, hint, coins)) << "taps paint again";
    EXPECT_TRUE(completed);
}

TEST_F(ActiveLevelReloadTest, NoNetworkCheckHoldsTheReloadBack) {
    openAndPaint();
    core::GameInfo::GecisReklamGosterimAdedi() = 2;
    online(false);
    loadOther();
    EXPECT_TRUE(game->IsReloadingActiveLevel());
    EXPECT_TRUE(openPopups().empty()) << "no connectInternet over the picture being painted";
    ASSERT_TRUE(framesUntil([&] { return !game->IsLevelLoading(); }));
    EXPECT_TRUE(open->LevelFileData());
}

TEST_F(ActiveLevelReloadTest, NothingIsLoadedAgainForAnotherLevelALevelThatNeverLoadedOrALevelLeft) {
    // Another level's eviction: opening this one unloads the one left before.
    startAndLoad(other);
    screens().Show("main");
    logs.clear();
    startAndLoad(open);
    EXPECT_FALSE(other->LevelFileData());
    EXPECT_EQ(count(Level::Info, "ReloadActiveLevel"), 0);
    EXPECT_EQ(loads->ActiveLoadingOperationCount(), 0u);

    sent.clear();
    loads->Load(level("third"), {});  // evicts the open level
    ASSERT_TRUE(game->IsReloadingActiveLevel());

    // Leaving during the reload withdraws it.
    screens().Show("main");
    EXPECT_FALSE(game->ActiveLevelData());
    settle();
    EXPECT_EQ(sent, (Strings{"LevelLoading"})) << "the withdrawn reload never reports";
    EXPECT_FALSE(game->ReloadActiveLevel());

    // A level whose load failed has nothing to come back to.
    auto broken = level("missing");
    game->StartLevel(broken, true);
    ASSERT_TRUE(framesUntil([&] { return !game->IsLevelLoading(); }));
    logs.clear();
    EXPECT_FALSE(game->ReloadActiveLevel());
    EXPECT_FALSE(game->IsLevelLoading());
    EXPECT_EQ(count(Level::Info, "ReloadActiveLevel"), 0);
}

TEST_F(ActiveLevelReloadTest, ADataLossNobodyAnnouncedIsLoadedAgainWhenTheLevelIsAskedAbout) {
    openAndPaint();
    open->LevelFileData(nullptr);  // not through the cache: no announcement
    EXPECT_FALSE(game->IsLevelLoading());
    EXPECT_TRUE(open->IsColorComplete(0)) << "the palette's check answers and starts the reload";
    EXPECT_TRUE(game->IsReloadingActiveLevel());
    ASSERT_TRUE(framesUntil([&] { return !game->IsLevelLoading(); }));
    EXPECT_TRUE(open->LevelFileData());
    EXPECT_EQ(painted(), 1);
}

}  // namespace
