// The coloring book's game flow: the road of one tap from the picture view to
// the rewards, the hit test, the interleaved level list, picking a level and
// the level popup's choices, starting levels (no-network gate, interstitial
// pacing), leaving the game screen, taps on an unloaded level, and the dump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "coloring/coloring_dump.h"
#include "flow_fixture.h"

using coloring::GameManager;
using coloring::LevelData;
using coloringtest::picture;
using coloringtest::squareRegion;
using engine::Vec2;
using Strings = std::vector<std::string>;

namespace {

// Checks the game flow by acting on a loaded scene and reading back what changed. A test first
// writes the files it needs, loads the scene, and then acts through injected taps, popup choices
// or direct calls to the game manager. Results come from the level's save data, the recorded
// events, the currency amounts and the ad counter. Screen taps need a loaded active level that the
// picture area has been set up with, because the tap points are computed from both. The plain hit
// test needs no scene at all.
std::vector<int> painted(const std::shared_ptr<LevelData>& level) {
    const auto& set = level->LevelSaveData()->coloredRegions;
    return {set.begin(), set.end()};
}

// A colour-0 square whose label falls on its own diagonal (outside both of
// its triangles), inside a colour-1 square whose label is moved clear of
// everything, and a region that is never coloured.
coloring::LevelFileData twoRegionPicture() {
    // Covers pixels 20 to 27, with its label at (24, 24). Relative to the square that is (4, 4),
    // on the diagonal its triangles share, so a tap on the label would miss and another point has
    // to be found.
    auto small = squareRegion(0, 20, 20, 8);
    auto large = squareRegion(1, 0, 0, 48);
    large.numberX = 10;
    large.numberY = 30;
    // The small square comes first because the first region in the list takes shared pixels; after
    // the large one it could not be tapped. The third region covers x 50 to 59, clear of the large
    // square, which ends at 47.
    return picture(2, {small, large, squareRegion(-1, 50, 0, 10)});
}

class GameFlowTest : public coloringtest::FlowTest {
protected:
    void catalog(const std::string& json) { writeResource("Data/ColoringCatalog.json", json); }
    // Returns the game's own record, so tests can compare it by pointer with the active level. An
    // unknown id fails the test and gives null.
    std::shared_ptr<LevelData> catalogLevel(const std::string& id) {
        for (const auto& l : game->AllLevels())
            if (l->Id() == id) return l;
        ADD_FAILURE() << "no level " << id;
        return nullptr;
    }
    // A new process on the same save file, which is replaced first when given.
    void fresh(const std::string& save = "") {
        // The save is replaced after the restart and before the scene loads, so the new managers
        // read it. The engine modules are installed again for the restarted runtime, and GameInfo
        // and the event list are reset by hand because a simulated restart does not clear them.
        restart();
        if (!save.empty()) writeSave(save);
        engine::installEngineModules(rt());
        core::GameInfo::resetForTesting();
        sent.clear();
        loadFlow();
    }
    // Press and release get a frame each, so the click has been handled by the time this returns
    // and its effects can be checked at once.
    void tapScreen(Vec2 s) {
        rt().injectEvent({platform::WindowEvent::Type::PointerDown, 0, s.x, s.y});
        frames(1);
        rt().injectEvent({platform::WindowEvent::Type::PointerUp, 0, s.x, s.y});
        frames(1);
    }
    // Needs the active level's file data to be loaded, since it is used unchecked. When no point
    // is found the test fails and gets (-1, -1), which is off the screen, so a following tap
    // paints nothing.
    Vec2 tapPoint(int regionId) {
        const auto* data = game->ActiveLevelData()->LevelFileData().get();
        auto point = coloring::regionTapPoint(area(), *game, data->regions[static_cast<std::size_t>(regionId)]);
        EXPECT_TRUE(point) << "region " << regionId;
        return point.value_or(Vec2{-1, -1});
    }
    // Vertices of the picture's first image drawn in the colour (r, 0, 255).
    int verticesOfColour(std::uint8_t r) {
        // Palette entry i made by picture() is (i/255, 0, 1, 1), so the red byte of a painted
        // vertex equals its colour index: index 1 is drawn as (1, 0, 255).
        int n = 0;
        for (const auto& v : area().pictureCreator()->images()[0]->mesh().vertices)
            n += v.color == engine::Color32{r, 0, 255, 255};
        return n;
    }
};

// --- The road of one tap ----------------------------------------------------------

TEST_F(GameFlowTest, TapsPaintInOrderUpdateTheMeshCompleteTheLevelAndPayTheRewardsOnlyOnce) {
    writeLevel("pic", "pic", twoRegionPicture());
    catalog(R"({"categories": [{"displayName": "A", "levels": [{"levelFile": "Levels/pic", "coinsToAward": 5}]}]})");
    loadFlow();
    auto level = catalogLevel("pic");

    game->LevelSelected(level);  // free and unplayed: starts at once
    EXPECT_EQ(sent, (Strings{"LevelLoading"}));
    EXPECT_EQ(screens().CurrentScreenId(), "game");
    ASSERT_TRUE(framesUntil([&] { return !game->IsLevelLoading(); }));
    EXPECT_EQ(sent, (Strings{"LevelLoading", "LevelLoadFinished:true"}));

    // The picture area needs the loaded file data, so this follows the wait. The test then takes
    // the game screen's part: it connects clicks to TryColorRegion and tells the area when a
    // region was painted, so that the mesh is updated.
    area().Setup(game->ActiveLevelData(), 0);
    int selected = 0;
    bool paintedNow = false, completed = false, hint = false, coins = false;
    area().OnPixelClicked = [&](int x, int y) {
        paintedNow = game->TryColorRegion(x, y, selected, completed, hint, coins);
        if (paintedNow) area().NotifyRegionColored();
    };
    frames(1);
    const Vec2 smallPoint = tapPoint(0), largePoint = tapPoint(1);
    const int colour0Before = verticesOfColour(0);

    // The large square lies under this point and does have colour 1, yet it is not painted: the
    // small square takes the tap and a wrong colour does not fall through.
    selected = 1;
    tapScreen(smallPoint);  // the small square, with the wrong colour
    EXPECT_FALSE(paintedNow);
    EXPECT_FALSE(game->IsLevelPlaying("pic"));

    selected = 0;
    tapScreen(smallPoint);
    EXPECT_TRUE(paintedNow);
    EXPECT_FALSE(completed);
    EXPECT_EQ(painted(level), (std::vector<int>{0}));
    EXPECT_TRUE(game->IsLevelPlaying("pic"));
    EXPECT_EQ(sent.back(), "LevelPlayed:pic");
    EXPECT_GT(verticesOfColour(0), colour0Before) << "the painted region is drawn in its colour";

    tapScreen(smallPoint);  // already painted
    EXPECT_FALSE(paintedNow);

    selected = 1;
    tapScreen(largePoint);
    EXPECT_TRUE(paintedNow);
    EXPECT_TRUE(completed) << "the uncolourable region does not count";
    EXPECT_TRUE(hint);
    EXPECT_TRUE(coins);
    EXPECT_EQ(painted(level), (std::vector<int>{0, 1}));
    EXPECT_TRUE(level->LevelSaveData()->isCompleted);
    // Completion pays one hint on top of the starting 3, and the catalog's 5 coins on top of the
    // starting 10.
    EXPECT_EQ(currency().GetAmount("hints"), 4);
    EXPECT_EQ(currency().GetAmount("coins"), 15);
    EXPECT_EQ(sent, (Strings{"LevelLoading", "LevelLoadFinished:true", "LevelPlayed:pic", "LevelCompleted:pic"}));

    // Played again from scratch: completed again, but nothing is paid.
    game->DeleteLevelSaveData(level);
    // Without progress the level starts at once, with no popup. Its file data is still in memory
    // and the area still shows the same picture, so neither a wait nor another Setup is needed.
    game->LevelSelected(level);
    // Drops the events of deleting and restarting, so that only those of the second playthrough
    // are compared.
    sent.clear();
    // In this picture regions 0 and 1 have colours 0 and 1, so one number serves as both region id
    // and colour.
    for (int color : {0, 1}) {
        const Vec2 p = tapPoint(color);
        selected = color;
        tapScreen(p);
        EXPECT_TRUE(paintedNow);
    }
    EXPECT_TRUE(completed);
    EXPECT_FALSE(hint);
    EXPECT_FALSE(coins);
    EXPECT_EQ(currency().GetAmount("hints"), 4);
    EXPECT_EQ(currency().GetAmount("coins"), 15);
    EXPECT_EQ(sent, (Strings{"LevelPlayed:pic", "LevelCompleted:pic"}));
}

TEST_F(GameFlowTest, ALevelWithoutCoinsOrWithHintsOffPaysOnlyWhatItOffers) {
    writeLevel("one", "one", picture(1, {squareRegion(0, 0, 0, 10)}));
    catalog(R"({"categories": [{"displayName": "A", "levels": [{"levelFile": "Levels/one"}]}]})");
    loadFlow();
    // Set after the load, because the game manager only exists once the scene is running.
    game->awardHints = false;
    startAndLoad(catalogLevel("one"));
    // The reward flags start as true to show that TryColorRegion writes false into them when
    // nothing is paid.
    bool completed = false, hint = true, coins = true;
    // The only region covers 0 to 9, and (6, 2) lies off its diagonal, so this single tap
    // completes the level.
    EXPECT_TRUE(game->TryColorRegion(6, 2, 0, completed, hint, coins));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(hint);
    EXPECT_FALSE(coins);
    EXPECT_EQ(currency().GetAmount("hints"), 3);
    EXPECT_EQ(currency().GetAmount("coins"), 10);
    // The level counts as awarded even though nothing was paid.
    EXPECT_TRUE(game->AwardedLevels().contains("one"));
}

// --- Hit test ----------------------------------------------------------------------

TEST(GameManagerHitTest, BoundsAreInclusiveAndTriangleEdgesAreOutside) {
    coloring::Region r;
    // Triangle points are relative to the top left corner of the bounds: pixel (15, 12) is tested
    // as (5, 2), inside the first triangle, while (15, 15) becomes (5, 5), on the edge both
    // triangles share.
    r.bounds = {10, 10, 20, 20};
    r.points = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    r.triangles = {0, 1, 2, 0, 2, 3};
    coloring::Region clipped;  // a triangle reaching past its bounds
    clipped.bounds = {0, 0, 4, 4};
    clipped.points = {{0, 0}, {10, 0}, {0, 10}};
    clipped.triangles = {0, 1, 2};
    struct Case {
        const coloring::Region& region;
        int x, y;
        bool inside;
    };
    const Case cases[] = {
        {r, 15, 12, true},                              // below the diagonal
        {r, 12, 18, true},                              // above it
        {r, 15, 15, false},                             // on the diagonal both triangles share
        {r, 10, 15, false},                             // on the outer edge
        {r, 21, 15, false},                             // outside the bounds
        {clipped, 3, 1, true}, {clipped, 5, 1, false},  // inside the triangle, outside the bounds
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameManager::IsPixelInRegion(c.region, c.x, c.y), c.inside) << c.x << ", " << c.y;
}

TEST_F(GameFlowTest, TheFirstRegionInFileOrderTakesSharedPixelsWhateverItsColour) {
    // 0: never coloured, over part of 3; 1 and 2 overlap in x 8..12.
    writeLevel("overlap", "overlap",
               picture(2, {squareRegion(-1, 30, 30, 10), squareRegion(0, 0, 0, 13), squareRegion(1, 8, 0, 13),
                           squareRegion(0, 28, 28, 14)}));
    loadFlow();
    // This level is in no catalog; StartLevel accepts a record made by hand.
    startAndLoad(level("overlap"));
    struct Case {
        int x, y, region;
    };
    // At (10, 3) regions 1 and 2 both match and the earlier one wins, as region 0 does over region
    // 3 at (33, 31). (5, 5) is on the diagonal of region 1 and (0, 6) on its outer edge, so both
    // hit nothing.
    const Case cases[] = {{10, 3, 1}, {15, 3, 2}, {33, 31, 0}, {29, 30, 3}, {5, 5, -1}, {0, 6, -1}, {60, 40, -1}};
    for (const Case& c : cases) {
        const coloring::Region* hit = game->GetRegionAt(c.x, c.y);
        EXPECT_EQ(hit ? hit->id : -1, c.region) << c.x << ", " << c.y;
    }
    bool completed = false, hint = false, coins = false;
    EXPECT_FALSE(game->TryColorRegion(33, 31, 0, completed, hint, coins)) << "the uncolourable region covers it";
    EXPECT_TRUE(game->TryColorRegion(10, 3, 0, completed, hint, coins));
    // Region 1 keeps taking this pixel after it has been painted, so the region beneath never gets
    // the tap.
    EXPECT_FALSE(game->TryColorRegion(10, 3, 1, completed, hint, coins)) << "region 2 is under region 1 there";
}

// --- Level list ----------------------------------------------------------------------

TEST_F(GameFlowTest, AllLevelsInterleavesTheCategoriesFromTheirLastLevels) {
    // Only the descriptors are written: listing levels needs their ids, not their pictures.
    for (const char* id : {"A1", "A2", "A3", "B1", "C1", "C2"})
        writeResource(std::string("Levels/") + id + ".txt", std::string(id) + "\nLevels/" + id);
    catalog(R"({"categories": [
        {"displayName": "A", "levels": [{"levelFile": "Levels/A1"}, {"levelFile": "Levels/A2"}, {"levelFile": "Levels/A3"}]},
        {"displayName": "B", "levels": [{"levelFile": "Levels/B1"}]},
        {"displayName": "E", "levels": []},
        {"displayName": "C", "levels": [{"levelFile": "Levels/C1"}, {"levelFile": "Levels/C2"}]}]})");
    loadFlow();
    Strings ids;
    for (const auto& l : game->AllLevels()) ids.push_back(l->Id());
    // Each round takes one level from the end of each category that still has some: A3, B1, C2,
    // then A2, C1, then A1. The empty category E adds nothing.
    EXPECT_EQ(ids, (Strings{"A3", "B1", "C2", "A2", "C1", "A1"}));
    // Both calls return a reference to the same list object, not a new copy.
    EXPECT_EQ(&game->AllLevels(), &game->AllLevels());
    EXPECT_EQ(game->AllLevels()[0], game->Categories()[0].levels[2]) << "the catalog's own records";
}

// --- Picking a level and the level popup ------------------------------------------

const char* kPickCatalog = R"({"categories": [{"displayName": "A", "levels": [
    {"levelFile": "Levels/free"}, {"levelFile": "Levels/played"},
    {"levelFile": "Levels/locked", "locked": true, "coinsToUnlock": 30}]}]})";
// Region 0 of the level with id "played" is painted. Its picture has two regions, so the level is
// in progress and not completed.
const char* kPlayedSave = R"({"game_manager":{"levels":[{"key":"played","data":{"colored_regions":"0",)"
                          R"("is_completed":false}}],"awarded":"","unlocked":""}})";

// Provides three levels, each with two squares of colour 0, so that painting one leaves the level
// unfinished. SetUp only writes files; each test calls fresh() to load the scene, with a save if
// it needs one.
class LevelPickTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        for (const char* id : {"free", "played", "locked"})
            writeLevel(id, id, picture(1, {squareRegion(0, 0, 0, 10), squareRegion(0, 20, 0, 10)}));
        catalog(kPickCatalog);
    }
};

TEST_F(LevelPickTest, AFreshFreeLevelStartsAtOnceAndOthersAskThroughThePopup) {
    fresh(kPlayedSave);
    game->LevelSelected(catalogLevel("free"));
    EXPECT_EQ(game->ActiveLevelData(), catalogLevel("free"));
    EXPECT_TRUE(openPopups().empty());

    for (const char* id : {"played", "locked"}) {
        SCOPED_TRACE(id);
        // Starts over for each level, so that no popup or active level is left from the one
        // before.
        fresh(kPlayedSave);
        auto level = catalogLevel(id);
        game->LevelSelected(level);
        EXPECT_FALSE(game->ActiveLevelData());
        EXPECT_EQ(openPopups(), (Strings{"level_selected"}));
        // The cast is valid because the scene puts a RecordingPopup on this object. The popup
        // receives the level and whether it is locked; any_cast throws if either has another type.
        auto& shown = static_cast<coloringtest::RecordingPopup&>(popup("LevelSelected")).shownWith;
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(std::any_cast<std::shared_ptr<LevelData>>(shown[0]), level);
        EXPECT_EQ(std::any_cast<bool>(shown[1]), std::string(id) == "locked");
        popup("LevelSelected").Hide(true);
        EXPECT_FALSE(game->ActiveLevelData()) << "cancelled: nothing happens";
    }
}

TEST_F(LevelPickTest, ThePopupsChoicesActOnTheLevel) {
    struct Case {
        std::string action;
        bool started, stillPlayed;
        Strings events;
    };
    // A restart deletes the progress before it starts the level, as the event order shows. The
    // last action is one the game does not know, and it changes nothing.
    const Case cases[] = {
        {"continue", true, true, {"LevelLoading"}},
        {"delete", false, false, {"LevelProgressDeleted:played"}},
        {"restart", true, false, {"LevelProgressDeleted:played", "LevelLoading"}},
        {"dance", false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        fresh(kPlayedSave);
        auto level = catalogLevel("played");
        game->LevelSelected(level);
        // The choice takes effect within this call, so no frame has to run before the checks.
        popup("LevelSelected").HideWithAction(c.action);
        EXPECT_EQ(game->ActiveLevelData() == level, c.started);
        EXPECT_EQ(game->IsLevelPlaying("played"), c.stillPlayed);
        EXPECT_EQ(sent, c.events);
        EXPECT_EQ(screens().CurrentScreenId(), c.started ? "game" : "main");
    }
}

TEST_F(LevelPickTest, UnlockingSpendsTheLevelsPriceAndStartsItOnlyWhenTheCoinsSuffice) {
    fresh();
    auto level = catalogLevel("locked");
    game->LevelSelected(level);
    popup("LevelSelected").HideWithAction("unlock");  // 10 coins of 30
    EXPECT_FALSE(game->ActiveLevelData());
    EXPECT_FALSE(level->LevelSaveData()->isUnlocked);
    EXPECT_EQ(currency().GetAmount("coins"), 10);

    // The popup has to finish closing before it can be shown again for the second attempt.
    frames(20);  // the popup fades out
    // 10 + 25 gives 35 coins, enough for the price of 30, which leaves the 5 checked below.
    currency().Give("coins", 25);
    game->LevelSelected(level);
    EXPECT_EQ(openPopups(), (Strings{"level_selected"}));
    popup("LevelSelected").HideWithAction("unlock");
    EXPECT_EQ(game->ActiveLevelData(), level);
    EXPECT_TRUE(level->LevelSaveData()->isUnlocked);
    EXPECT_TRUE(game->UnlockedLevels().contains("locked"));
    EXPECT_EQ(currency().GetAmount("coins"), 5);
    EXPECT_EQ(sent, (Strings{"LevelUnlocked:locked", "LevelLoading"}));
}

// --- Starting a level: the no-network gate and interstitial pacing ----------------

TEST_F(LevelPickTest, StartsPastTheFreeOnesCountTowardsInterstitials) {
    fresh();
    // Keeps the reachability service online for the whole test. Without it the later starts would
    // be refused, as the occasion count goes past 2; the steps change only the GameInfo flag.
    online(true);
    auto level = catalogLevel("free");
    struct Step {
        bool willShowInterstitial;
        bool firstOpeningAdShown;
        bool internet;
        // Running totals after the step, not changes. The third start raises the occasions from 0
        // to 2, the one that may not show an ad from 2 to 3, and each of the last two adds 2
        // without another interstitial.
        int occasions, interstitials;
    };
    const Step steps[] = {
        {true, false, true, 0, 0},                              // 1st and 2nd starts: free
        {true, false, true, 0, 0},  {true, false, true, 2, 1},  // 3rd: counts twice and shows one
        {false, false, true, 3, 1},                             // a restart that must not show one counts once
        {true, true, true, 5, 1},                               // the first-opening ad stands in for this one
        {true, false, false, 7, 1},                             // the monitor says offline: no request
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(++n);
        // Set again before each start because StartLevel clears it, whether or not it stood in for
        // an ad.
        core::GameInfo::ilkAcilisReklamiGosterildi() = s.firstOpeningAdShown;
        core::GameInfo::internetVar() = s.internet;
        game->StartLevel(level, s.willShowInterstitial);
        EXPECT_EQ(core::GameInfo::GecisReklamGosterimAdedi(), s.occasions);
        EXPECT_EQ(ads->interstitialShows, s.interstitials);
        EXPECT_FALSE(core::GameInfo::ilkAcilisReklamiGosterildi());
    }
    // The last step counts as started too: a false GameInfo flag stops the ad request, not the
    // level.
    EXPECT_EQ(game->NumLevelsStarted(), 6);
}

TEST_F(LevelPickTest, WithoutNetworkAfterTwoOccasionsPickingOrStartingShowsConnectInternetInstead) {
    fresh(kPlayedSave);
    online(false);
    core::GameInfo::GecisReklamGosterimAdedi() = 1;
    game->StartLevel(catalogLevel("free"), true);
    EXPECT_EQ(game->ActiveLevelData(), catalogLevel("free")) << "one occasion: not yet";
    // Leaving the game screen clears the active level, so the check further down can show that no
    // later attempt set it again.
    screens().Show("main");

    core::GameInfo::GecisReklamGosterimAdedi() = 2;
    // This level has progress and would normally open the level popup, so seeing only
    // "connectInternet" shows that the network check comes first.
    game->LevelSelected(catalogLevel("played"));
    EXPECT_EQ(openPopups(), (Strings{"connectInternet"})) << "and no level popup";
    game->StartLevel(catalogLevel("free"), true);
    game->LevelSelected(catalogLevel("free"));
    EXPECT_FALSE(game->ActiveLevelData());
    // Only the start made at one occasion counts; the refused ones leave the number unchanged.
    EXPECT_EQ(game->NumLevelsStarted(), 1);
    EXPECT_EQ(screens().CurrentScreenId(), "main");

    // Only the service goes back online while the GameInfo flag stays false, which shows that the
    // gate follows the service.
    rt().services().reachability->setOverride(true);
    game->StartLevel(catalogLevel("free"), true);
    EXPECT_EQ(game->ActiveLevelData(), catalogLevel("free"));
}

// --- Leaving the game screen, unloaded levels ------------------------------------

TEST_F(LevelPickTest, LeavingTheGameScreenWithdrawsThePendingLoadAndClearsTheActiveLevel) {
    fresh();
    auto level = catalogLevel("free");
    game->StartLevel(level, true);
    // No frame has run since the start, so the load is certain to be pending when the screen is
    // left.
    ASSERT_TRUE(game->IsLevelLoading());
    screens().Back();
    EXPECT_FALSE(game->ActiveLevelData());
    EXPECT_FALSE(game->IsLevelLoading());
    // Gives the background read time to finish; a load that was not withdrawn would report its
    // event in these frames.
    settle();
    EXPECT_EQ(sent, (Strings{"LevelLoading"})) << "the withdrawn load never reports";

    // The same level can be loaded again after a withdrawn load. This time the screen is left
    // after loading has finished, through Show instead of Back.
    startAndLoad(level);
    screens().Show("main");
    EXPECT_FALSE(game->ActiveLevelData());
}

TEST_F(LevelPickTest, ATapOnALevelWhoseDataIsNotLoadedIsIgnored) {
    fresh();
    auto level = catalogLevel("free");
    // The outputs start as true to show that a refused tap still clears them.
    bool completed = true, hint = true, coins = true;
    EXPECT_FALSE(game->TryColorRegion(6, 2, 0, completed, hint, coins)) << "no active level";
    EXPECT_FALSE(completed || hint || coins);

    game->StartLevel(level, true);  // still loading
    EXPECT_FALSE(game->TryColorRegion(6, 2, 0, completed, hint, coins));
    ASSERT_TRUE(framesUntil([&] { return !game->IsLevelLoading(); }));
    // Drops only the parsed file data; the level stays active. The tap at (6, 2) would otherwise
    // paint region 0, so the missing data is the only reason it is ignored.
    level->LevelFileData(nullptr);  // evicted by the loading cache
    EXPECT_FALSE(game->TryColorRegion(6, 2, 0, completed, hint, coins));
    EXPECT_TRUE(painted(level).empty());
    EXPECT_FALSE(game->IsLevelPlaying("free"));
    EXPECT_EQ(game->ActiveLevelData(), level);
}

// --- The dump section ------------------------------------------------------------------

TEST_F(GameFlowTest, TheDumpDescribesScreensPopupsProgressAndWhereEachRegionCanBeTapped) {
    writeLevel("pic", "pic", twoRegionPicture());
    catalog(R"({"categories": [{"displayName": "A", "levels": [{"levelFile": "Levels/pic"}]}]})");
    loadFlow();
    nlohmann::json out;
    coloring::describeColoring(out);
    // Compares the whole dump, so a key added to it has to be added here too. The view is 1000
    // wide and high around the centre (540, 960), which gives 40 to 1040 across and 460 to 1460
    // down.
    EXPECT_EQ(out, nlohmann::json::parse(R"({"screen": "main", "popups": [], "level": null, "loading": false,
        "importing": false, "selectedColor": -1, "currency": {"hints": 3, "coins": 10}, "progress": {},
        "unlocked": [], "awarded": [], "categories": [{"name": "A", "levels": ["pic"]}], "categoryItems": [],
        "levelItems": [], "palette": [], "hintButton": null, "zoom": 1.0, "regions": [],
        "picture": null, "view": {"screen": [40.0, 460.0, 1040.0, 1460.0]}})"));

    auto level = catalogLevel("pic");
    game->StartLevel(level, true);
    coloring::describeColoring(out);
    EXPECT_EQ(out["loading"], true);
    EXPECT_EQ(out["level"], "pic");
    ASSERT_TRUE(framesUntil([&] { return !game->IsLevelLoading(); }));
    area().Setup(game->ActiveLevelData(), 0);
    frames(1);
    bool completed = false, hint = false, coins = false;
    // Clicks always paint with colour 1, so a tap point that landed on the small square in front
    // would paint nothing and fail the check below.
    area().OnPixelClicked = [&](int x, int y) { game->TryColorRegion(x, y, 1, completed, hint, coins); };

    coloring::describeColoring(out);
    ASSERT_EQ(out["regions"].size(), 3u);
    // Each region's point is a tap that reaches it: tapping the large square's paints it.
    const auto& large = out["regions"][1];
    ASSERT_TRUE(large["screen"].is_array());
    tapScreen({large["screen"][0].get<float>(), large["screen"][1].get<float>()});
    EXPECT_EQ(painted(level), (std::vector<int>{1}));

    coloring::describeColoring(out);
    EXPECT_EQ(out["screen"], "game");
    EXPECT_EQ(out["progress"], nlohmann::json::parse(R"({"pic": {"colored": [1], "completed": false}})"));
    const int colors[] = {0, 1, -1};
    for (int i = 0; i < 3; ++i) {
        const auto& r = out["regions"][static_cast<std::size_t>(i)];
        EXPECT_EQ(r["id"], i);
        EXPECT_EQ(r["color"], colors[i]);
        EXPECT_EQ(r["colored"], i == 1);
        EXPECT_TRUE(r["screen"].is_array()) << i;
    }

    // Where the numbers are drawn: the unpainted colourable region's at its label point, sized on the screen.
    area().colorNumbersText()->MinSizeToShow(0);
    coloring::describeColoring(out);
    engine::Vec2 labelAt;
    // (24, 24) is the label of the small square: its corner at 20 plus half its side of 8. The
    // expected height below is 10 picture pixels for its number size of 1, scaled to the screen.
    ASSERT_TRUE(area().PixelToScreen({24, 24}, labelAt));
    EXPECT_EQ(out["regions"][0]["label"], (nlohmann::json{{"screen", {labelAt.x, labelAt.y}},
                                                          {"height", 10 * area().ScreenPixelsPerPicturePixel()}}));
    EXPECT_TRUE(out["regions"][1]["label"].is_null()) << "painted";
    EXPECT_TRUE(out["regions"][2]["label"].is_null()) << "never painted";
    engine::Rect shown;
    ASSERT_TRUE(area().PictureScreenBounds(shown));
    EXPECT_EQ(out["picture"]["screen"],
              (nlohmann::json{shown.x, shown.y, shown.x + shown.width, shown.y + shown.height}));
    EXPECT_FLOAT_EQ(shown.width, 64 * 2.05f);

    // Moved off the view, no region can be tapped.
    area().pictureScrollArea->Content()->rect().anchoredPosition = {900, 0};
    // The view reaches 500 to each side of its centre and the picture is only about 131 wide, so
    // moving the content by 900 puts the whole picture outside it.
    coloring::describeColoring(out);
    for (const auto& r : out["regions"]) EXPECT_TRUE(r["screen"].is_null());

    // Because of the painted region this opens the popup instead of starting the level, and the
    // dump lists it by popup id, not object name.
    game->LevelSelected(level);  // has progress now
    coloring::describeColoring(out);
    EXPECT_EQ(out["popups"], nlohmann::json::parse(R"(["level_selected"])"));
}

}  // namespace
