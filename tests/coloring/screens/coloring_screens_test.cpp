// The coloring book's screens on a running scene: the game screen's taps,
// completion panel and hint; the main screen's tabs; the library's category
// row and "All" list; My Works following the level events; the level list
// item's badges and thumbnail loads; the level popup's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ads/ads_components.h"
#include "coloring/flow_fixture.h"
#include "coloring/my_photos/my_photos_components.h"
#include "coloring/picture/level_thumbnail.h"
#include "coloring/screens/category_list_item.h"
#include "coloring/screens/game_screen.h"
#include "coloring/screens/hint_button.h"
#include "coloring/screens/level_list_item.h"
#include "coloring/screens/library_screen.h"
#include "coloring/screens/main_screen.h"
#include "coloring/screens/my_works_screen.h"
#include "coloring/screens/select_level_popup.h"
#include "core/core_components.h"
#include "engine/method_binding.h"
#include "engine/shipped_json.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/screen_bounds.h"
#include "framework/popups/popup_manager.h"
#include "framework/sound/sound_manager.h"
#include "popups/popup_components.h"

using coloring::LevelData;
using coloring::PictureScrollArea;
using coloringtest::picture;
using coloringtest::squareRegion;
using engine::log::Level;
using Strings = std::vector<std::string>;
// Must match the "#ff0000" that coloringScene writes into the tab buttons.
const engine::Color kRed{1, 0, 0, 1};

namespace {

// The shipped coloring scene, with the values these tests count on: coins to
// unlock a level with, ad breaks out of the way, and a plain red for the
// selected tab so its colour is easy to tell.
std::string coloringScene() {
    using enginetest::componentOf;
    using enginetest::objectAt;
    nlohmann::json scene = enginetest::shippedJson("scenes/Main.json");
    nlohmann::json& managers = objectAt(scene, "Managers");
    // Far more levels than any test here plays.
    componentOf(managers, "GameManager")["numLevelsBetweenAds"] = 100;
    // Hints start at 3 and every other currency at 10, which covers the 7 coins that level a2
    // costs.
    for (auto& currency : componentOf(managers, "framework.CurrencyManager")["currencyInfos"])
        currency["startingAmount"] = currency["id"] == "hints" ? 3 : 10;
    // componentOf returns a reference into the scene, so these edits are part of the text dumped
    // below.
    for (const char* tab : {"LibraryTab", "MyWorksTab"})
        componentOf(objectAt(scene, std::string("Canvas/Screens/Main/TabBar/") + tab),
                    "MainScreenSubNavButton")["selectedColor"] = "#ff0000";
    return scene.dump();
}

// Colour 0: a small square (label size 2) and a large one (label size 9); colour 1: one square.
coloring::LevelFileData threeSquares() {
    // Region ids follow the list order: 0 is the large square of colour 0, 1 the square of colour
    // 1, and 2 the small square of colour 0. Tapping 0, 2, 1 therefore finishes the picture
    // without choosing a colour by hand, because the palette moves to colour 1 after the second
    // tap.
    auto d = picture(2,
                     {squareRegion(0, 0, 0, 100, 9), squareRegion(1, 200, 0, 100, 5), squareRegion(0, 400, 0, 100, 2)});
    d.imageWidth = 640;
    d.imageHeight = 480;
    return d;
}

// Runs the tests on the shipped scene with a small catalog of its own. SetUp only writes the
// scene; loadCatalog starts it, so a test must call loadCatalog before it touches a screen or a
// level.
class ScreensTest : public coloringtest::FlowTest {
protected:
    void SetUp() override {
        withShippedResources = true;
        FlowTest::SetUp();
        // Written here but read only by loadFlow, which leaves a derived fixture room to replace
        // the file in its own SetUp.
        writeResource("scenes/Coloring.json", coloringScene());
    }

    // Three categories: A (a1 free, a2 locked for 7 coins), B (b1), C (c1, c2).
    // Level a1 shows `a1Picture`; the others three squares.
    void loadCatalog(const coloring::LevelFileData& a1Picture = threeSquares()) {
        // The ids are C strings, so one side is turned into a std::string to compare text and not
        // pointers.
        for (const char* id : {"a1", "a2", "b1", "c1", "c2"})
            writeLevel(id, id, std::string(id) == "a1" ? a1Picture : threeSquares());
        // Only a1 awards coins and only a2 is locked. Categories of different sizes make the mixed
        // order of the "All" list visible.
        writeResource("Data/ColoringCatalog.json", R"({"categories": [
          {"displayName": "A", "levels": [{"levelFile": "Levels/a1", "coinsToAward": 5},
                                          {"levelFile": "Levels/a2", "locked": true, "coinsToUnlock": 7}]},
          {"displayName": "B", "levels": [{"levelFile": "Levels/b1"}]},
          {"displayName": "C", "levels": [{"levelFile": "Levels/c1"}, {"levelFile": "Levels/c2"}]}]})");
        // Everything else the shipped scene holds: rewards, photos, the other popups.
        core::registerCoreComponents(rt());
        ads::registerAdsComponents(rt());
        popups::registerPopupComponents(rt());
        coloring::registerMyPhotosComponents(rt());
        // Comes last: the files must be written and the component types registered before the
        // scene that uses them is loaded.
        loadFlow();
    }
    // Hands out the game's own level object, so changes made through it are seen by the screens.
    // An unknown id fails the test and yields null, which the callers don't check for.
    std::shared_ptr<LevelData> catalogLevel(const std::string& id) {
        for (const auto& l : game->AllLevels())
            if (l->Id() == id) return l;
        ADD_FAILURE() << "no level " << id;
        return nullptr;
    }
    template <class T>
    T& component(const std::string& path) {
        // The path must exist and its object must carry a T. The path is printed on failure
        // because many tests look up several objects.
        engine::Object* o = rt().activeScene()->findPath(path);
        EXPECT_TRUE(o) << path;
        return *o->getComponent<T>();
    }
    engine::Object& object(const std::string& path) { return *rt().activeScene()->findPath(path); }
    bool active(const std::string& path) { return object(path).activeSelf(); }

    coloring::GameScreen& gameScreen() { return component<coloring::GameScreen>("Canvas/Screens/Game"); }
    coloring::LibraryScreen& library() {
        return component<coloring::LibraryScreen>("Canvas/Screens/Main/Body/Library");
    }
    coloring::MyWorksScreen& myWorks() {
        return component<coloring::MyWorksScreen>("Canvas/Screens/Main/Body/MyWorks");
    }
    coloring::MainScreen& mainScreen() { return component<coloring::MainScreen>("Canvas/Screens/Main"); }
    engine::CanvasGroup& group(const std::string& path) { return component<engine::CanvasGroup>(path); }
    int hints() { return currency().GetAmount("hints"); }
    // The sound effects playing (the scene's music plays throughout).
    Strings soundsPlaying() {
        // Keeps the sound manager's order, which the tests read as oldest first: the last entry is
        // the newest effect.
        Strings out;
        for (const auto& s : Quillon::SoundManager::Instance()->playing())
            if (s.soundInfo.type != Quillon::SoundType::Music) out.push_back(s.soundInfo.id);
        return out;
    }
    // A pixel inside a region of the active level, off its triangles' shared diagonal.
    void tapRegion(int regionId) {
        // Uses the id as an index, so ids must equal positions in the file. Region 1 of
        // threeSquares starts at x 200, so the tap lands on pixel (202, 6). The call goes straight
        // to the game screen and passes over the window's input and the zoom.
        const auto& r = game->ActiveLevelData()->LevelFileData()->regions[regionId];
        gameScreen().OnPixelClicked(r.bounds.minX + 2, r.bounds.minY + 6);
    }
    void play(const std::string& id) {
        startAndLoad(catalogLevel(id));
        frames(1);
    }
    static Strings ids(const std::vector<std::shared_ptr<LevelData>>& levels) {
        Strings out;
        for (const auto& l : levels) out.push_back(l->Id());
        return out;
    }
};

// ---- game screen ----

TEST_F(ScreensTest, LoadingAndLoadedLevelsSetTheScreenUpWithPlayingControlsInFront) {
    loadCatalog();
    auto level = catalogLevel("a1");
    // The spinner is checked before any frame runs, while the load is still pending.
    game->StartLevel(level, true);
    EXPECT_TRUE(active("Canvas/Screens/Game/Spinner")) << "the spinner shows while the file loads";
    ASSERT_TRUE(framesUntil([&] { return !game->IsLevelLoading(); }));
    EXPECT_FALSE(active("Canvas/Screens/Game/Spinner"));
    auto* palette = component<coloring::GameScreen>("Canvas/Screens/Game").colorList.get();
    EXPECT_EQ(palette->colorListItems().size(), 2u);
    EXPECT_GT(area().pictureCreator()->imagesInUse(), 0u);
    EXPECT_EQ(group("Canvas/Screens/Game/Gameplay").alpha, 1);
    EXPECT_TRUE(group("Canvas/Screens/Game/Gameplay").interactable);
    // The completion panel is hidden by its alpha alone, so it must also stop blocking raycasts,
    // or it would swallow the taps meant for the picture beneath.
    EXPECT_EQ(group("Canvas/Screens/Game/Complete").alpha, 0);
    EXPECT_FALSE(group("Canvas/Screens/Game/Complete").blocksRaycasts);
}

TEST_F(ScreensTest, TapsPaintOnlyTheSelectedColourWithSoundsAndTheLastOneShowsTheCompletionPanel) {
    loadCatalog();
    play("a1");
    // Set by hand so that the clearing done by a tap can be seen.
    core::GameInfo::levelCompleted() = true;
    tapRegion(1);  // colour 1 while colour 0 is selected
    EXPECT_FALSE(core::GameInfo::levelCompleted()) << "a tap that paints nothing still clears the flag";
    EXPECT_TRUE(soundsPlaying().empty());
    EXPECT_TRUE(game->ActiveLevelData()->LevelSaveData()->coloredRegions.empty());

    tapRegion(0);
    EXPECT_EQ(soundsPlaying(), Strings{"region-colored"});
    tapRegion(2);  // colour 0 is finished, the palette moves on to colour 1
    EXPECT_EQ(gameScreen().colorList->SelectedColorIndex, 1);
    // Region 1 was refused at the start of the test and is accepted now, because the palette has
    // reached its colour.
    tapRegion(1);
    EXPECT_TRUE(core::GameInfo::levelCompleted());
    EXPECT_EQ(soundsPlaying().back(), "level-completed");
    EXPECT_TRUE(active("Canvas/Screens/Game/Complete/Panel/HintLine"));
    EXPECT_TRUE(active("Canvas/Screens/Game/Complete/Panel/CoinsLine"));
    // The 5 is the coinsToAward of a1 in the catalog.
    EXPECT_EQ(component<engine::Text>("Canvas/Screens/Game/Complete/Panel/CoinsLine/Amount").text, "5");
    EXPECT_FALSE(group("Canvas/Screens/Game/Gameplay").interactable);
    EXPECT_FALSE(group("Canvas/Screens/Game/Gameplay").blocksRaycasts);
    EXPECT_TRUE(group("Canvas/Screens/Game/Complete").interactable);
    // Input switches over at once, while the two alphas fade; only the alphas have to wait for
    // these frames.
    settle(40);
    EXPECT_NEAR(group("Canvas/Screens/Game/Gameplay").alpha, 0, 1e-3);
    EXPECT_NEAR(group("Canvas/Screens/Game/Complete").alpha, 1, 1e-3);
}

TEST_F(ScreensTest, ALevelPaidBeforeOrWithoutCoinsShowsNoRewardLines) {
    loadCatalog();
    // b1 has no coins in the catalog, so its completion shows no coins line, while a1 shows one
    // for its 5 coins.
    for (const char* id : {"b1", "a1"}) {
        play(id);
        for (int r : {0, 2, 1}) tapRegion(r);
        EXPECT_EQ(active("Canvas/Screens/Game/Complete/Panel/CoinsLine"), std::string(id) == "a1") << id;
    }
    // Deleting the progress makes the level playable from the start, but that it has paid out is
    // remembered separately, so the second completion brings no reward.
    game->DeleteLevelSaveData(catalogLevel("a1"));
    play("a1");
    for (int r : {0, 2, 1}) tapRegion(r);
    EXPECT_FALSE(active("Canvas/Screens/Game/Complete/Panel/HintLine")) << "a second completion pays nothing";
    EXPECT_FALSE(active("Canvas/Screens/Game/Complete/Panel/CoinsLine"));
}

TEST_F(ScreensTest, AHintSpendsOneAndZoomsToTheSmallestUnpaintedRegionOfTheSelectedColour) {
    loadCatalog();
    play("a1");
    auto& hintText = component<engine::Text>("Canvas/Screens/Game/Gameplay/HintButton/Badge/Amount");
    EXPECT_EQ(hintText.text, "3");
    gameScreen().OnHintButtonClicked();
    EXPECT_EQ(hints(), 2);
    EXPECT_EQ(hintText.text, "2") << "the button follows the balance";
    EXPECT_EQ(soundsPlaying(), Strings{"hint-used"});
    EXPECT_TRUE(game->ActiveLevelData()->LevelSaveData()->coloredRegions.empty()) << "a hint paints nothing";
    // The balance and the sound change immediately; the move of the view needs frames to arrive.
    settle(40);
    // Region 2 (the smaller label of colour 0) is at the view's centre across
    // now; up and down the view comes as near as the picture's bottom edge
    // lets it: that edge, with its margin, meets the view's bottom edge.
    const auto& small = game->ActiveLevelData()->LevelFileData()->regions[2];
    const engine::Object& view = object("Canvas/Screens/Game/picture_scroll_area");
    std::int32_t px = -1, py = -1;
    // Works backwards from the view's centre to the picture pixel beneath it, which can then be
    // compared with the position of the region's number.
    ASSERT_TRUE(area().ScreenToPixel(view.localToScreen().apply({0, 0}), px, py));
    EXPECT_NEAR(px, small.numberX, 1);
    EXPECT_GT(py, small.numberY);
    engine::Rect picture;
    ASSERT_TRUE(area().PictureScreenBounds(picture));
    const engine::Rect shown = engine::screenBounds(view.localToScreen(), view.localRect());
    const float zoom = area().pictureScrollArea->CurrentZoom();
    EXPECT_FLOAT_EQ(zoom, area().pictureScrollArea->MaxZoom());
    // The padding belongs to the zoomed content, so on screen it grows with the zoom factor.
    EXPECT_NEAR(shown.y + shown.height - (picture.y + picture.height), area().edgePadding * zoom, 1);

    tapRegion(0);
    tapRegion(2);  // colour 0 done; the selection moves to colour 1
    // Finishing colour 0 moved the palette to colour 1, so the selection is put back to a colour
    // with nothing left to paint.
    gameScreen().colorList->SelectedColorIndex = 0;
    gameScreen().OnHintButtonClicked();
    EXPECT_EQ(hints(), 2) << "no unpainted region of the colour: nothing is spent";
}

TEST_F(ScreensTest, TheToastFadesInAndHidesItselfAfterThreeSeconds) {
    loadCatalog();
    gameScreen().ShowNotification("Saved");
    EXPECT_EQ(component<engine::Text>("Canvas/Screens/Game/Toast/Text").text, "Saved");
    // Checked part-way in: the toast only has to be visible to some degree here.
    settle(10);
    EXPECT_GT(group("Canvas/Screens/Game/Toast").alpha, 0.f);
    // Stops as soon as the toast is gone. The limit of 300 frames keeps the test from hanging if
    // it never fades out.
    for (int i = 0; i < 60 * 5 && group("Canvas/Screens/Game/Toast").alpha > 0; ++i) frames(1);
    EXPECT_EQ(group("Canvas/Screens/Game/Toast").alpha, 0.f);
}

// ---- completion replay ----

// 32 x 24 squares of 20 pixels, all of colour 0, filling the 640 x 480 picture.
coloring::LevelFileData squareGrid() {
    // Region (x, y) gets id y * 32 + x, 768 ids in all. That is more than the frames in four
    // seconds, which the replay test needs to see several regions appear in one frame.
    std::vector<coloring::Region> regions;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x) regions.push_back(squareRegion(0, x * 20, y * 20, 20, 3));
    auto d = picture(1, std::move(regions));
    d.imageWidth = 640;
    d.imageHeight = 480;
    return d;
}

// Finishes level a1 in a chosen painting order, then compares the vertex colours on screen with
// that order. The saved progress is kept as text to show that a replay doesn't touch it.
class ReplayTest : public ScreensTest {
protected:
    // Plays a1 showing `data` and paints it in `order`, the last tap finishing it.
    void finish(const coloring::LevelFileData& data, const std::vector<int>& order) {
        loadCatalog(data);
        play("a1");
        for (int id : order) {
            // Sets the selection directly, so the order may jump between colours and needn't
            // follow the palette's own moves.
            gameScreen().colorList->SelectedColorIndex = data.regions[static_cast<std::size_t>(id)].colorIndex;
            tapRegion(id);
        }
        ASSERT_TRUE(progress().isCompleted);
        // Taken right after the last tap, before any replay can run.
        saved = record(progress());
    }
    // The painted ids in their order and the finished flag.
    static std::string record(const coloring::LevelSaveData& p) {
        // The order {2, 0, 1} of a finished picture becomes "2;0;1;completed", so one comparison
        // covers both the order and the flag.
        std::string out;
        for (int id : p.coloredRegions) out += std::to_string(id) + ";";
        return out + (p.isCompleted ? "completed" : "open");
    }
    coloring::LevelSaveData& progress() { return *catalogLevel("a1")->LevelSaveData(); }
    // The regions the base picture image draws in a colour rather than white,
    // in file order. Every region is in the first image: the pictures here
    // are small, and nothing is highlighted once the picture is finished.
    std::vector<int> meshColoured() {
        // Reads what is drawn, not what is saved: during a replay the two differ.
        coloring::PictureImage* image = area().pictureCreator()->images().at(0);
        // Without this the vertices could still be those of an earlier state.
        image->generateMeshIfDirty();
        const auto& vertices = image->mesh().vertices;
        const auto& regions = catalogLevel("a1")->LevelFileData()->regions;
        std::vector<int> out;
        std::size_t at = 4;  // after the black background
        // Each region takes as many vertices as it has points, so adding up the points gives the
        // first vertex of the next region. The vertex layout must follow the file order for this
        // to hold, and a palette colour of pure white would count as unpainted.
        for (const auto& r : regions) {
            // Leaves before reading past the buffer; the check after the loop then reports the
            // mismatch.
            if (at >= vertices.size()) break;
            const engine::Color32 c = vertices[at].color;
            if (c.r != 255 || c.g != 255 || c.b != 255) out.push_back(r.id);
            at += r.points.size();
        }
        EXPECT_EQ(at, vertices.size()) << "every region drawn by the first image";
        return out;
    }
    static std::vector<int> sorted(std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    std::string saved;
};

TEST_F(ReplayTest, ReplayRepaintsInPaintingOrderOverFourSecondsAndLeavesProgressAlone) {
    // Ids run from 767 down to 0, the opposite of the file order, so a replay that followed the
    // file would be noticed.
    std::vector<int> reversedGrid(24 * 32);
    for (std::size_t i = 0; i < reversedGrid.size(); ++i)
        reversedGrid[i] = static_cast<int>(reversedGrid.size() - 1 - i);
    struct Case {
        const char* name;
        coloring::LevelFileData data;
        std::vector<int> order;
    };
    for (const Case& c :
         {Case{"three squares", threeSquares(), {2, 0, 1}}, Case{"a big grid", squareGrid(), reversedGrid}}) {
        SCOPED_TRACE(c.name);
        // Gives each picture a fresh runtime and fresh progress. The calls pair up with gtest's
        // own SetUp before the body and TearDown after it.
        TearDown();
        SetUp();
        finish(c.data, c.order);
        settle(40);
        gameScreen().OnReplayButtonClicked();
        ASSERT_TRUE(gameScreen().IsReplaying());
        EXPECT_TRUE(meshColoured().empty()) << "the replay starts from a white picture";

        int frameCount = 0;
        std::size_t mostInOneFrame = 0, shown = 0;
        // The limit of 600 frames ends the loop if the replay never does; the frame count is then
        // checked against four seconds.
        while (gameScreen().IsReplaying() && frameCount < 600) {
            frames(1);
            ++frameCount;
            if (frameCount == 60) {  // taps during the replay change nothing
                gameScreen().OnReplayButtonClicked();
                tapRegion(c.order.front());
            }
            const std::vector<int> coloured = meshColoured();
            // The number of coloured regions may stand still or grow, but never shrink.
            ASSERT_GE(coloured.size(), shown);
            // meshColoured lists ids in file order, so the painted prefix is sorted before the
            // comparison. With the order {2, 0, 1} and two regions showing, the prefix {2, 0}
            // becomes {0, 2}.
            std::vector<int> prefix(c.order.begin(), c.order.begin() + static_cast<std::ptrdiff_t>(coloured.size()));
            ASSERT_EQ(coloured, sorted(prefix)) << "after frame " << frameCount << " the first painted regions show";
            mostInOneFrame = std::max(mostInOneFrame, coloured.size() - shown);
            shown = coloured.size();
        }
        // With a step of 1/60 second this is 240 frames. Rounding absorbs the small error of the
        // division.
        const int fourSeconds = static_cast<int>(std::lround(4 / rt().time().fixedStepSeconds()));
        EXPECT_NEAR(frameCount, fourSeconds, 1);
        EXPECT_EQ(meshColoured(), sorted(c.order)) << "the replay ends with the finished picture";
        // Holds for the grid only. At 240 frames, 768 regions come to more than three a frame,
        // while three squares never need two at once.
        if (c.order.size() > static_cast<std::size_t>(fourSeconds)) {
            EXPECT_GT(mostInOneFrame, 1u) << "a big picture replays several regions a frame";
        }
        EXPECT_EQ(record(progress()), saved);
        // Compares the order itself as well, so the result doesn't rest on the text form alone.
        EXPECT_EQ(std::vector<int>(progress().coloredRegions.begin(), progress().coloredRegions.end()), c.order);
        frames(30);
        EXPECT_EQ(meshColoured(), sorted(c.order)) << "and stays finished";
    }
}

TEST_F(ReplayTest, LeavingTheScreenMidReplayShowsTheRealPictureAgain) {
    loadCatalog();
    play("a1");
    tapRegion(0);
    // Only region 0 of three is painted, so the click is ignored.
    gameScreen().OnReplayButtonClicked();
    EXPECT_FALSE(gameScreen().IsReplaying()) << "an unfinished picture has nothing to replay";

    tapRegion(2);
    gameScreen().colorList->SelectedColorIndex = 1;
    tapRegion(1);
    saved = record(progress());
    gameScreen().OnReplayButtonClicked();
    frames(120);  // two of the three regions are back
    ASSERT_TRUE(gameScreen().IsReplaying());
    ASSERT_EQ(meshColoured().size(), 1u);

    // Leaving ends the replay at once, but the picture's mesh is looked at after one more frame.
    screens().Home();
    EXPECT_FALSE(gameScreen().IsReplaying());
    frames(1);
    EXPECT_EQ(meshColoured(), (std::vector<int>{0, 1, 2}));
    // Images without a level are spare ones from the pool and have no selection to compare. The
    // others must carry the palette's selected colour again, not a state left over from the
    // replay.
    for (coloring::PictureImage* image : area().pictureCreator()->images())
        if (image->hasLevel()) {
            EXPECT_EQ(image->selectedColorIndex(), gameScreen().colorList->SelectedColorIndex);
        }
    EXPECT_EQ(record(progress()), saved);
}

// ---- main screen tabs ----

TEST_F(ScreensTest, TabsShowOneSubScreenAtATimeAndColourTheirButtons) {
    loadCatalog();
    auto& main = mainScreen();
    auto tabColor = [&](const std::string& tab) {
        return component<engine::Image>("Canvas/Screens/Main/TabBar/" + tab + "/Icon").color;
    };
    ASSERT_TRUE(main.CurrentSubScreen());
    EXPECT_EQ(main.CurrentSubScreen()->screen->Id(), "library");
    EXPECT_EQ(tabColor("LibraryTab"), kRed);
    main.ShowSubScreen("my_works");
    // The sub-screen and tab colours are checked together with the two fades, which need these
    // frames to finish.
    settle(30);
    EXPECT_EQ(main.CurrentSubScreen()->screen->Id(), "my_works");
    EXPECT_EQ(tabColor("MyWorksTab"), kRed);
    EXPECT_NE(tabColor("LibraryTab"), kRed);
    EXPECT_NEAR(group("Canvas/Screens/Main/Body/MyWorks").alpha, 1, 1e-3);
    EXPECT_NEAR(group("Canvas/Screens/Main/Body/Library").alpha, 0, 1e-3);
    main.ShowSubScreen("nowhere");
    main.ShowSubScreen("my_works");
    EXPECT_EQ(main.CurrentSubScreen()->screen->Id(), "my_works") << "unknown and current ids change nothing";
    // The result points at the entry in subScreens itself, not at a copy.
    EXPECT_EQ(main.GetSubScreen("library"), &main.subScreens[0]);
}

// ---- library ----

TEST_F(ScreensTest, TheCategoryRowStartsWithAllAndEachTabShowsItsLevels) {
    loadCatalog();
    auto& lib = library();
    Strings labels;
    for (const auto& item : lib.ActiveCategoryListItems()) labels.push_back(item->categoryText->text);
    EXPECT_EQ(labels, (Strings{"All", "A", "B", "C"}));
    EXPECT_EQ(lib.ActiveCategoryIndex(), 0);
    EXPECT_TRUE(lib.ActiveCategoryListItems()[0]->IsSelected());
    // "All" goes through the categories in turns and takes each one's levels from the end: first
    // a2, b1 and c2, then a1 and c1. B has run out by the second turn.
    EXPECT_EQ(ids(lib.LevelListHandler()->dataObjects()), (Strings{"a2", "b1", "c2", "a1", "c1"}));

    // Row 0 is "All", so a category's row index is its own index plus one: row 1 is A and row 3 is
    // C.
    lib.OnCategoryListItemSelected(1, {});
    EXPECT_EQ(ids(lib.LevelListHandler()->dataObjects()), (Strings{"a1", "a2"}));
    EXPECT_FALSE(lib.ActiveCategoryListItems()[0]->IsSelected());
    EXPECT_TRUE(lib.ActiveCategoryListItems()[1]->IsSelected());
    EXPECT_TRUE(lib.ActiveCategoryListItems()[1]->underlineObject->object().activeSelf());
    EXPECT_FALSE(lib.ActiveCategoryListItems()[0]->underlineObject->object().activeSelf());

    lib.SetCategoryListItemSelected(9);
    EXPECT_EQ(lib.ActiveCategoryIndex(), 1) << "an index past the row changes nothing";
    lib.OnCategoryListItemSelected(3, {});
    EXPECT_EQ(ids(lib.LevelListHandler()->dataObjects()), (Strings{"c1", "c2"}));
}

// Pictures the app makes at run time join a category of their own, first or
// last; the row keeps the tab that was selected, by name, and "All" has them.
TEST_F(ScreensTest, CategoriesAddedAtRunTimeJoinTheRowAndKeepTheSelectedTab) {
    loadCatalog();
    writeLevel("p1", "p1", threeSquares());
    writeLevel("p2", "p2", threeSquares());
    // A level made at run time needs no more than its file path here.
    auto level = [](const char* id) {
        auto l = std::make_shared<LevelData>();
        l->levelFile = std::string("Levels/") + id;
        return l;
    };
    auto& lib = library();
    lib.OnCategoryListItemSelected(2, {});  // B
    // AddCategoryLevel returns the index of the category the level ended up in.
    EXPECT_EQ(game->AddCategoryLevel("Mine", level("p1"), coloring::GameManager::NewCategoryAt::Front), 0);
    EXPECT_EQ(game->AddCategoryLevel("Mine", level("p2"), coloring::GameManager::NewCategoryAt::End), 0)
        << "an existing category takes the level, wherever asked";
    // Mine, A, B and C hold indices 0 to 3, so the new category goes to 4. A null level creates
    // the category empty, and it adds nothing to "All".
    EXPECT_EQ(game->AddCategoryLevel("Late", nullptr), 4);
    EXPECT_EQ(game->FindCategory("Mine"), 0);
    EXPECT_EQ(game->FindCategory("None"), -1);
    lib.RefreshCategories();
    Strings labels;
    for (const auto& item : lib.ActiveCategoryListItems()) labels.push_back(item->categoryText->text);
    EXPECT_EQ(labels, (Strings{"All", "Mine", "A", "B", "C", "Late"}));
    // B was row 2 before "Mine" went in front of it. Keeping the old number would have shown A.
    EXPECT_EQ(lib.ActiveCategoryIndex(), 3) << "still B";
    EXPECT_EQ(ids(lib.LevelListHandler()->dataObjects()), (Strings{"b1"}));
    // The same turns as before, now with Mine first: p2, a2, b1, c2, then p1, a1, c1.
    EXPECT_EQ(ids(game->AllLevels()), (Strings{"p2", "a2", "b1", "c2", "p1", "a1", "c1"}));

    // Takes a category index, not a row index, so category 0 selects row 1.
    lib.ShowCategory(game->FindCategory("Mine"));
    EXPECT_EQ(lib.ActiveCategoryIndex(), 1);
    EXPECT_EQ(ids(lib.LevelListHandler()->dataObjects()), (Strings{"p1", "p2"}));
    lib.ShowCategory(7);
    EXPECT_EQ(lib.ActiveCategoryIndex(), 1) << "no such category: nothing changes";
}

TEST_F(ScreensTest, TappingALevelItemPicksThatLevel) {
    loadCatalog();
    library().OnCategoryListItemSelected(1, {});
    // Gives the list time to fill its cells for the new category.
    settle(5);
    auto& content = object("Canvas/Screens/Main/Body/Library/Levels/Content");
    auto* item = content.findPath("list_item")->child(0)->getComponent<coloring::LevelListItem>();
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->OnListItemClicked);
    // Runs the callback the list gave the item, with the item's own index and data, so the route
    // from list to game is covered and not just the final call.
    item->OnListItemClicked(item->Index, item->Data);  // a1: free and fresh, so it starts at once
    ASSERT_TRUE(game->ActiveLevelData());
    EXPECT_EQ(game->ActiveLevelData()->Id(), "a1");
    EXPECT_EQ(screens().CurrentScreenId(), "game");
}

// ---- level list items ----

TEST_F(ScreensTest, LevelItemBadgesFollowTheLevelsState) {
    loadCatalog();
    auto a1 = catalogLevel("a1"), a2 = catalogLevel("a2");
    // This item belongs to the scene and is filled by hand through UpdateUI, so no scrolling or
    // list position affects it.
    auto& item = component<coloring::LevelListItem>(
        "Canvas/Screens/Main/Body/Library/Levels/Content/list_item/LevelListItem");
    struct Case {
        const char* what;
        // Run just before the item is updated. The rows build on each other: "finished" completes
        // the level that "in progress" began, so they can't be reordered.
        std::function<void()> change;
        std::shared_ptr<LevelData> level;
        bool completed, played, locked;
    };
    const Case cases[] = {
        {"fresh", [] {}, a1, false, false, false},
        {"locked", [] {}, a2, false, false, true},
        {"unlocked", [&] { game->UnlockLevel(a2); }, a2, false, false, false},
        {"in progress",
         [&] {
             // Paints one of the three regions, which makes the level played but not completed.
             play("a1");
             tapRegion(2);
         },
         a1, false, true, false},
        {"finished",
         [&] {
             // Region 0 completes colour 0, the palette moves on, and region 1 then finishes the
             // picture. A finished level no longer counts as being in progress.
             tapRegion(0);
             tapRegion(1);
         },
         a1, true, false, false},
    };
    for (const Case& c : cases) {
        c.change();
        item.UpdateUI(c.level);
        EXPECT_EQ(item.completedIndicator->activeSelf(), c.completed) << c.what;
        EXPECT_EQ(item.playedIndicator->activeSelf(), c.played) << c.what;
        EXPECT_EQ(item.lockedIndicator->activeSelf(), c.locked) << c.what;
        EXPECT_EQ(item.coinCostContainer->activeSelf(), c.locked) << c.what;
    }
    // a2 is unlocked by now and its text still reads 7; the cost is hidden by its container, not
    // by clearing the text.
    item.UpdateUI(a2);
    EXPECT_EQ(item.coinCostText->text, "7");
}

TEST_F(ScreensTest, AnItemLoadsItsPictureOnDemandAndWithdrawsThePendingLoadWhenRemoved) {
    loadCatalog();
    auto c1 = catalogLevel("c1");
    auto& item = component<coloring::LevelListItem>(
        "Canvas/Screens/Main/Body/Library/Levels/Content/list_item/LevelListItem");
    ASSERT_TRUE(framesUntil([&] { return !item.IsLoading(); }));
    // Drops the data of every loaded level, so that Setup has to start a real load and the loading
    // state can be observed.
    for (const auto& l : loads->LoadedLevels()) l->LevelFileData(nullptr);  // nothing is loaded any more

    item.Setup(c1);
    ASSERT_TRUE(item.IsLoading());
    EXPECT_TRUE(item.loadingIndicator->activeSelf());
    item.Removed();
    EXPECT_FALSE(item.IsLoading());
    // Long enough for the withdrawn load to have drawn something if it were still wanted.
    settle(20);
    EXPECT_EQ(item.pictureCreator->imagesInUse(), 0u) << "a withdrawn load draws nothing";

    item.Setup(c1);
    ASSERT_TRUE(framesUntil([&] { return !item.IsLoading(); }));
    EXPECT_FALSE(item.loadingIndicator->activeSelf());
    EXPECT_GT(item.pictureCreator->imagesInUse(), 0u);
    // 640 x 480 shrinks until it fills its frame one way and fits it the other;
    // a small picture keeps its own size.
    const engine::Object& picture = item.pictureCreator->object();
    // The picture's rectangle keeps the full pixel size; only its local scale makes it fit the
    // frame.
    EXPECT_EQ(picture.rect().sizeDelta, (engine::Vec2{640, 480}));
    const engine::Vec2 frame = picture.parent()->localRect().size();
    const float scale = picture.rect().localScale.x;
    EXPECT_LT(scale, 1.f);
    EXPECT_LE(640 * scale, frame.x + 0.01f);
    EXPECT_LE(480 * scale, frame.y + 0.01f);
    // One side must match the frame exactly, or the picture would be smaller than it has to be.
    EXPECT_TRUE(std::abs(640 * scale - frame.x) < 0.01f || std::abs(480 * scale - frame.y) < 0.01f)
        << frame.x << " x " << frame.y << " at " << scale;
    // The frame would allow 100 / 48, about 2.08, but the scale stops at 1, so small pictures are
    // not enlarged.
    EXPECT_FLOAT_EQ(coloring::thumbnailScale(64, 48, {200, 100}), 1.f);
}

// ---- My Works ----

TEST_F(ScreensTest, MyWorksAddsPlayedLevelsAtTheEndMovesFinishedOnesToTheFrontAndDropsDeletedOnes) {
    loadCatalog();
    EXPECT_TRUE(myWorks().MyWorksLevelDatas().empty());
    EXPECT_TRUE(active("Canvas/Screens/Main/Body/MyWorks/Empty"));
    play("b1");
    tapRegion(0);
    // The first painted region is enough to bring the level into the list and remove the empty
    // notice.
    EXPECT_FALSE(active("Canvas/Screens/Main/Body/MyWorks/Empty"));
    play("c1");
    tapRegion(0);
    EXPECT_EQ(ids(myWorks().MyWorksLevelDatas()), (Strings{"b1", "c1"}));
    // These two taps finish c1, which moves it ahead of b1 although it was started later.
    for (int r : {2, 1}) tapRegion(r);
    EXPECT_EQ(ids(myWorks().MyWorksLevelDatas()), (Strings{"c1", "b1"}));
    // The visible list has its own data, which must follow the screen's list after each change.
    EXPECT_EQ(ids(myWorks().ListHandler()->dataObjects()), (Strings{"c1", "b1"}));
    game->DeleteLevelSaveData(catalogLevel("c1"));
    EXPECT_EQ(ids(myWorks().MyWorksLevelDatas()), Strings{"b1"});
}

// ---- level popup ----

TEST_F(ScreensTest, TheLevelPopupOffersTheChoicesThatFitTheLevel) {
    loadCatalog();
    auto a1 = catalogLevel("a1"), a2 = catalogLevel("a2");
    auto& popup = component<coloring::SelectLevelPopup>("Canvas/Popups/LevelSelected");
    auto shown = [&](std::shared_ptr<LevelData> level, bool locked) {
        // The arguments are positional: the level first, then whether it is locked. std::any keeps
        // the exact type, so the level has to be passed as a shared_ptr and the flag as a bool.
        popup.OnShowing({std::any(level), std::any(locked)});
        Strings out;
        for (const char* b : {"Continue", "Row/Delete", "Row/Restart", "Row/Unlock"})
            if (active("Canvas/Popups/LevelSelected/Panel/" + std::string(b))) out.push_back(b);
        // Closes the popup before the buttons are compared, so that each call starts from a hidden
        // popup.
        popup.OnHiding(true);
        return out;
    };
    EXPECT_EQ(shown(a2, true), Strings{"Row/Unlock"});
    EXPECT_EQ(component<engine::Text>("Canvas/Popups/LevelSelected/Panel/Row/Unlock/Price").text, "7");
    play("a1");
    tapRegion(0);
    EXPECT_EQ(shown(a1, false), (Strings{"Continue", "Row/Delete", "Row/Restart"}));
    for (int r : {2, 1}) tapRegion(r);
    // A finished level has nothing to continue, so only deleting and restarting remain.
    EXPECT_EQ(shown(a1, false), (Strings{"Row/Delete", "Row/Restart"}));
}

TEST_F(ScreensTest, DeleteAsksFirstAndOnlyTheConfirmationWipesTheProgress) {
    loadCatalog();
    play("a1");
    tapRegion(0);
    // Reports the change from the game to the main screen, since the level popup is opened from
    // there.
    game->OnSwitchingScreens("game", "main");
    auto& popups = *Quillon::PopupManager::Instance();
    auto& confirm = component<Quillon::Popup>("Canvas/Popups/ConfirmDelete");
    // Half a second: a closing popup has faded out and can be shown again.
    auto fadeOut = [&] { frames(static_cast<int>(0.5 / rt().time().fixedStepSeconds())); };
    auto askToDelete = [&] {
        // Runs the calls wired to the button in the scene, so a wrong or missing wiring fails the
        // test as well.
        engine::invokeAll(component<engine::Button>("Canvas/Popups/LevelSelected/Panel/Row/Delete").onClickCalls);
        frames(2);
    };
    // Lists the open popups in the order they were opened, with the confirmation above the level
    // popup.
    auto open = [&] {
        Strings out;
        for (const auto& p : popups.activePopups) out.push_back(p->object().name());
        return out;
    };
    game->LevelSelected(catalogLevel("a1"));
    frames(2);
    // Cancelled three ways: the cancel button, the close button, the back key. Each keeps it all.
    for (const char* how : {"cancel", "close", "back"}) {
        SCOPED_TRACE(how);
        askToDelete();
        ASSERT_EQ(open(), (Strings{"LevelSelected", "ConfirmDelete"}));
        if (how == std::string("back")) {
            // The back key closes the topmost popup only, so the level popup stays open.
            EXPECT_TRUE(popups.CloseActivePopup());
        } else {
            const char* button = how == std::string("cancel") ? "CancelDeleteButton" : "CloseButton";
            engine::invokeAll(
                component<engine::Button>("Canvas/Popups/ConfirmDelete/Panel/" + std::string(button)).onClickCalls);
        }
        fadeOut();
        EXPECT_EQ(open(), Strings{"LevelSelected"});
        // Saved progress is what makes the level count as being played, so this shows that
        // cancelling deleted nothing.
        EXPECT_TRUE(game->IsLevelPlaying("a1"));
    }
    askToDelete();
    // Confirming wipes the progress and closes the level popup too, whose buttons no longer fit
    // the level.
    engine::invokeAll(component<engine::Button>("Canvas/Popups/ConfirmDelete/Panel/ConfirmDeleteButton").onClickCalls);
    fadeOut();
    EXPECT_EQ(confirm.state(), Quillon::Popup::State::Hidden);
    EXPECT_TRUE(open().empty()) << "both popups close";
    EXPECT_FALSE(game->IsLevelPlaying("a1"));
}

TEST_F(ScreensTest, ThePopupsFrameTakesThePicturesProportions) {
    struct Case {
        float w, h;
        engine::Vec2 frame;
    };
    // The longer side takes the full 600 and the other keeps the proportion. A 50 x 50 picture is
    // enlarged to 600 x 600, unlike a list thumbnail, which stops at its own size.
    for (const Case& c : {Case{300, 600, {300, 600}}, Case{600, 300, {600, 300}}, Case{50, 50, {600, 600}}})
        EXPECT_EQ(coloring::SelectLevelPopup::frameSize(c.w, c.h, 600), c.frame) << c.w << "x" << c.h;
}

TEST_F(ScreensTest, HidingThePopupWhileItsPictureLoadsWithdrawsTheLoad) {
    loadCatalog();
    auto c2 = catalogLevel("c2");
    // Lets the loads started by the scene finish first; one that came in later could bring c2's
    // data back and leave nothing to load.
    settle(20);
    for (const auto& l : loads->LoadedLevels()) l->LevelFileData(nullptr);
    auto& popup = component<coloring::SelectLevelPopup>("Canvas/Popups/LevelSelected");
    popup.OnShowing({std::any(c2), std::any(false)});
    ASSERT_TRUE(popup.IsLoading());
    popup.OnHiding(true);
    EXPECT_FALSE(popup.IsLoading());
    settle(20);
    EXPECT_EQ(popup.pictureCreator->imagesInUse(), 0u);
}

}  // namespace

// ---- the open picture loads again ----

// The shipped scene with a loading cache of one level: loading another level
// (a thumbnail) evicts the open one.
class ReloadScreenTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Builds the scene anew and overwrites the file from the base SetUp. That works because
        // the scene isn't loaded before loadCatalog.
        nlohmann::json scene = nlohmann::json::parse(coloringScene());
        enginetest::componentOf(enginetest::objectAt(scene, "Managers"), "LoadManager")["maxLoadedLevels"] = 1;
        writeResource("scenes/Coloring.json", scene.dump());
    }
    // Loading b1 pushes a1 out of the one-level cache, and the game starts to load a1 again by
    // itself. Afterwards the active level has progress but no regions until that load ends, so
    // region data must be read beforehand.
    void evictOpenLevel() {
        loads->Load(catalogLevel("b1"), {});
        ASSERT_FALSE(game->ActiveLevelData()->LevelFileData());
        ASSERT_TRUE(game->IsReloadingActiveLevel());
    }
    // A window pixel over a pixel of a region of the active level.
    engine::Vec2 screenOf(int regionId) {
        const auto& r = game->ActiveLevelData()->LevelFileData()->regions[static_cast<std::size_t>(regionId)];
        engine::Vec2 s;
        // Aims at the middle of the same pixel that tapRegion uses. It needs the level's data, so
        // it has to be called before an eviction or after the reload.
        EXPECT_TRUE(area().PixelToScreen({float(r.bounds.minX) + 2.5f, float(r.bounds.minY) + 6.5f}, s));
        return s;
    }
    PictureScrollArea& view() { return component<PictureScrollArea>("Canvas/Screens/Game/picture_scroll_area"); }
};

TEST_F(ReloadScreenTest, TheReloadKeepsThePaletteItsSelectionAndTheView) {
    loadCatalog();
    play("a1");
    // Moves away from colour 0, the default, so that a palette set up again would be noticed.
    gameScreen().colorList->OnColorListItemClicked(1, {});
    view().SetCurrentZoom(2);
    frames(1);
    // Both values are taken before the eviction to compare the view with afterwards.
    const float zoom = view().CurrentZoom();
    const engine::Vec2 onOne = screenOf(1);

    evictOpenLevel();
    EXPECT_TRUE(active("Canvas/Screens/Game/Spinner"));
    EXPECT_FALSE(area().pictureCreator()->object().activeSelf()) << "no black frame while the data is away";
    EXPECT_EQ(gameScreen().colorList->colorListItems().size(), 2u) << "the palette stays";
    EXPECT_EQ(gameScreen().colorList->SelectedColorIndex, 1);

    ASSERT_TRUE(framesUntil([&] { return !game->IsLevelLoading(); }));
    EXPECT_FALSE(active("Canvas/Screens/Game/Spinner"));
    EXPECT_TRUE(area().pictureCreator()->object().activeSelf());
    EXPECT_GT(area().pictureCreator()->imagesInUse(), 0u);
    EXPECT_EQ(gameScreen().colorList->SelectedColorIndex, 1) << "the palette's choice survives";
    EXPECT_NEAR(view().CurrentZoom(), zoom, 1e-4) << "the view is not reset";
    // Region 1 still shows where it did, and a tap there paints it.
    std::int32_t x = -1, y = -1;
    // The old window position must still fall on region 1, which shows that the scroll position
    // survived as well as the zoom.
    ASSERT_TRUE(area().ScreenToPixel(onOne, x, y));
    gameScreen().OnPixelClicked(x, y);
    EXPECT_TRUE(game->ActiveLevelData()->LevelSaveData()->coloredRegions.contains(1));
}

TEST_F(ReloadScreenTest, ATapAndAHintMadeDuringTheReloadAreAppliedOnceTheDataIsBack) {
    loadCatalog();
    play("a1");
    const int hintsBefore = hints();
    const auto& large = game->ActiveLevelData()->LevelFileData()->regions[0];  // colour 0, the selected one
    // Copied into plain numbers now, because `large` refers to data that the eviction takes away
    // from the level.
    const int px = large.bounds.minX + 2, py = large.bounds.minY + 6;
    logs.clear();

    evictOpenLevel();
    // The tap is queued before the hint and applied in that order. It paints the large square, so
    // the hint is left with the small one.
    gameScreen().OnPixelClicked(px, py);
    gameScreen().OnHintButtonClicked();
    EXPECT_EQ(count(Level::Info, "is loading again; the tap at (" + std::to_string(px) + ", " + std::to_string(py) +
                                     ") is applied once it is back."),
              1);
    EXPECT_EQ(count(Level::Info, "is loading again; the hint is shown once it is back"), 1);
    EXPECT_TRUE(game->ActiveLevelData()->LevelSaveData()->coloredRegions.empty()) << "nothing painted yet";
    EXPECT_EQ(hints(), hintsBefore) << "nothing spent yet";

    ASSERT_TRUE(framesUntil([&] { return !game->IsLevelLoading(); }));
    const auto& colored = game->ActiveLevelData()->LevelSaveData()->coloredRegions;
    EXPECT_EQ(std::vector<int>(colored.begin(), colored.end()), (std::vector<int>{0}));
    EXPECT_EQ(hints(), hintsBefore - 1) << "the hint for the small square of colour 0";
    // The order of the sounds confirms that the tap was carried out before the hint.
    EXPECT_EQ(soundsPlaying(), (Strings{"region-colored", "hint-used"}));
    EXPECT_EQ(count(Level::Warning, "dropped"), 0);
}

TEST_F(ReloadScreenTest, AReloadThatFailsDropsTheQueuedTapWithAWarningAndLeavesTheScreenEmpty) {
    loadCatalog();
    play("a1");
    // Removed after play has loaded the level and before the eviction, so that the first load
    // works and only the second fails.
    std::filesystem::remove(dir_ / "res" / "Levels" / "a1_bytes.bytes");
    evictOpenLevel();
    gameScreen().OnPixelClicked(2, 6);
    // Loading also counts as over when it has failed, so this wait ends without any data.
    ASSERT_TRUE(framesUntil([&] { return !game->IsLevelLoading(); }));
    EXPECT_FALSE(active("Canvas/Screens/Game/Spinner"));
    EXPECT_TRUE(area().Source().empty()) << "no frame without a picture";
    EXPECT_EQ(count(Level::Warning, "The tap at picture pixel (2, 6) is dropped: the level did not load again."), 1);
    EXPECT_TRUE(game->ActiveLevelData()->LevelSaveData()->coloredRegions.empty());
}

TEST_F(ScreensTest, AnOutlineTapReachesAboutEightWindowPixelsAtEveryZoom) {
    loadCatalog();
    play("a1");
    auto& view = component<PictureScrollArea>("Canvas/Screens/Game/picture_scroll_area");
    engine::Vec2 a, b;
    ASSERT_TRUE(area().PixelToScreen({0, 0}, a) && area().PixelToScreen({1, 0}, b));
    // The number of window pixels that one picture pixel covers at the current zoom.
    const float perPixel = (b - a).length();
    // The radius is in picture pixels. At 2 window pixels per picture pixel, 8 / 2 gives 4.
    EXPECT_EQ(gameScreen().OutlineTapRadius(), int(std::lround(8 / perPixel)));
    view.SetCurrentZoom(view.MaxZoom());
    frames(1);
    ASSERT_TRUE(area().PixelToScreen({0, 0}, a) && area().PixelToScreen({1, 0}, b));
    const float zoomedPerPixel = (b - a).length();
    // Makes sure the zoom really changed the scale; otherwise the next check would repeat the
    // first.
    ASSERT_GT(zoomedPerPixel, perPixel * 1.5f);
    // Rounding could give 0 at a strong zoom: at 20 window pixels per picture pixel, 8 / 20 rounds
    // to 0 and the radius stays at 1.
    EXPECT_EQ(gameScreen().OutlineTapRadius(), std::max(1, int(std::lround(8 / zoomedPerPixel))));
    area().Clear();
    EXPECT_EQ(gameScreen().OutlineTapRadius(), 0) << "no picture, no reach";
}

TEST_F(ReloadScreenTest, APaintWhoseEventsEvictThePictureCountsAndThePaletteIsCheckedOnceItIsBack) {
    loadCatalog();
    play("a1");  // the library's cells load their pictures again on "LevelPlayed"
    // Counted beforehand, so that reloads logged earlier don't matter.
    const int before = count(Level::Info, "ReloadActiveLevel |");
    tapRegion(2);  // colour 0, the small square: its first paint makes the level played
    EXPECT_EQ(count(Level::Info, "ReloadActiveLevel |"), before + 1) << "the cells' loads evicted the picture";
    // The paint is stored, but which regions belong to colour 0 is known only from the file data,
    // so the palette's check has to wait for the reload.
    EXPECT_EQ(gameScreen().colorList->SelectedColorIndex, 0) << "no colour is taken for finished without the data";
    ASSERT_TRUE(framesUntil([&] { return !game->IsLevelLoading(); }));
    const auto& colored = game->ActiveLevelData()->LevelSaveData()->coloredRegions;
    EXPECT_EQ(std::vector<int>(colored.begin(), colored.end()), (std::vector<int>{2}));
    EXPECT_EQ(gameScreen().colorList->SelectedColorIndex, 0) << "colour 0 still has its large square";
    // The delayed check has run and found region 0 unpainted, so the button carries no finished
    // mark.
    EXPECT_FALSE(gameScreen().colorList->colorListItems()[0]->completedObj->activeSelf());
    tapRegion(0);
    EXPECT_EQ(gameScreen().colorList->SelectedColorIndex, 1) << "finishing it moves the palette on";
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(lines(Level::Error).empty()) << lines(Level::Error).front();
}
