// The coloring book's screens on a running scene: the game screen's taps,
// completion panel and hint; the main screen's tabs; the library's category
// row and "All" list; My Works following the level events; the level list
// item's badges and thumbnail loads; the level popup's buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "coloring/screens/category_list_item.h"
#include "coloring/screens/game_screen.h"
#include "coloring/screens/hint_button.h"
#include "coloring/screens/level_list_item.h"
#include "coloring/picture/level_thumbnail.h"
#include "coloring/screens/library_screen.h"
#include "coloring/screens/main_screen.h"
#include "coloring/screens/my_works_screen.h"
#include "coloring/screens/select_level_popup.h"
#include "engine/audio/audio_wav.h"
#include "coloring/flow_fixture.h"
#include "framework/sound/sound_manager.h"

using coloring::LevelData;
using coloringtest::picture;
using coloringtest::squareRegion;
using Strings = std::vector<std::string>;
const engine::Color kRed{1, 0, 0, 1};

namespace {

// The game screen (picture area, palette, completion panel, toast), the main
// screen with the library and My Works tabs, the level popup, a hint button,
// the sounds, and the managers of the game flow.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Main", "rect": {"stretch": true}, "components": [{"type": "MainScreen", "id": "main", "subScreens": [
        {"screen": {"ref": "Canvas/Main/Library"}, "navButton": {"ref": "Canvas/Main/LibraryTab"}},
        {"screen": {"ref": "Canvas/Main/MyWorks"}, "navButton": {"ref": "Canvas/Main/MyWorksTab"}}]}],
     "children": [
      {"name": "LibraryTab", "components": [{"type": "Image"}, {"type": "MainScreenSubNavButton",
        "buttonIcon": {"ref": "Canvas/Main/LibraryTab"}, "normalColor": "#808080", "selectedColor": "#ff0000"}]},
      {"name": "MyWorksTab", "components": [{"type": "Image"}, {"type": "MainScreenSubNavButton",
        "buttonIcon": {"ref": "Canvas/Main/MyWorksTab"}, "normalColor": "#808080", "selectedColor": "#ff0000"}]},
      {"name": "Library", "rect": {"stretch": true}, "components": [{"type": "CanvasGroup"}, {"type": "LibraryScreen",
        "id": "library",
        "categoryListItemPrefab": {"inline": {"name": "Category", "rect": {"size": [200, 80]}, "components": [
          {"type": "Image"}, {"type": "Button"}, {"type": "CategoryListItem", "categoryText": {"ref": "./Label"},
           "underlineObject": {"ref": "./Underline"}, "normalColor": "#808080", "selectedColor": "#ff0000"}],
          "children": [{"name": "Label", "components": [{"type": "Text"}]},
                       {"name": "Underline", "components": [{"type": "Image"}]}]}},
        "categoryListContainer": {"ref": "Canvas/Main/Library/Categories"},
        "levelListItemPrefab": {"inline": {"name": "Item", "rect": {"size": [300, 300]}, "components": [
          {"type": "Image"}, {"type": "Button"}, {"type": "LevelListItem", "pictureCreator": {"ref": "./Frame/Picture"},
           "loadingIndicator": {"ref": "./Spinner"}, "completedIndicator": {"ref": "./Done"},
           "playedIndicator": {"ref": "./Playing"}, "lockedIndicator": {"ref": "./Lock"},
           "coinCostContainer": {"ref": "./Price"}, "coinCostText": {"ref": "./Price/Text"}}],
          "children": [{"name": "Frame", "rect": {"size": [200, 100]},
                        "children": [{"name": "Picture", "components": [{"type": "PictureCreator"}]}]},
                       {"name": "Spinner"}, {"name": "Done"}, {"name": "Playing"}, {"name": "Lock"},
                       {"name": "Price", "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]}},
        "levelListContainer": {"ref": "Canvas/Main/Library/Levels/Content"},
        "levelListScrollRect": {"ref": "Canvas/Main/Library/Levels"}}],
       "children": [
        {"name": "Categories", "rect": {"size": [1000, 80]}, "components": [{"type": "HorizontalLayoutGroup"}]},
        {"name": "Levels", "rect": {"size": [1000, 700]}, "components": [{"type": "Image"}, {"type": "RectMask"},
          {"type": "ScrollRect", "content": {"ref": "Canvas/Main/Library/Levels/Content"}, "horizontal": false}],
         "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
            "size": [0, 0]}, "components": [{"type": "GridLayoutGroup", "constraint": "FixedColumnCount",
            "constraintCount": 2}, {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]}]},
      {"name": "MyWorks", "rect": {"stretch": true}, "components": [{"type": "CanvasGroup"}, {"type": "MyWorksScreen",
        "id": "my_works", "levelListItemPrefab": {"inline": {"name": "Item", "rect": {"size": [300, 300]},
          "components": [{"type": "Image"}, {"type": "Button"}, {"type": "LevelListItem"}]}},
        "listContainer": {"ref": "Canvas/Main/MyWorks/List/Content"},
        "listScrollRect": {"ref": "Canvas/Main/MyWorks/List"}, "emptyListIndicator": {"ref": "Canvas/Main/MyWorks/Empty"}}],
       "children": [
        {"name": "Empty"},
        {"name": "List", "rect": {"size": [1000, 700]}, "components": [{"type": "Image"}, {"type": "RectMask"},
          {"type": "ScrollRect", "content": {"ref": "Canvas/Main/MyWorks/List/Content"}, "horizontal": false}],
         "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
            "size": [0, 0]}, "components": [{"type": "GridLayoutGroup", "constraint": "FixedColumnCount",
            "constraintCount": 2}, {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]}]}]},
    {"name": "Game", "rect": {"stretch": true}, "components": [{"type": "GameScreen", "id": "game",
      "pictureArea": {"ref": "Canvas/Game/picture_area"}, "colorList": {"ref": "Canvas/Game/Gameplay/Palette"},
      "levelLoadingIndicator": {"ref": "Canvas/Game/Spinner"},
      "gameplayUI": {"ref": "Canvas/Game/Gameplay"}, "levelCompleteUI": {"ref": "Canvas/Game/Complete"},
      "awardedHintTextContainer": {"ref": "Canvas/Game/Complete/HintLine"},
      "awardedCoinsTextContainer": {"ref": "Canvas/Game/Complete/CoinsLine"},
      "awardedCoinsAmountText": {"ref": "Canvas/Game/Complete/CoinsLine/Amount"},
      "notificationContainer": {"ref": "Canvas/Game/Toast"}, "notificationText": {"ref": "Canvas/Game/Toast/Text"}}],
     "children": [
      {"name": "picture_scroll_area", "rect": {"size": [1000, 1000]},
       "components": [{"type": "Image"}, {"type": "PictureScrollArea",
                      "content": {"ref": "Canvas/Game/picture_scroll_area/content"}, "maxZoom": 3}],
       "children": [{"name": "content", "rect": {"size": [1000, 1000]}}]},
      {"name": "picture_area", "components": [{"type": "PictureArea",
        "pictureScrollArea": {"ref": "Canvas/Game/picture_scroll_area"}, "borderSize": 0, "maxScale": 4}]},
      {"name": "Spinner", "active": false},
      {"name": "Gameplay", "rect": {"stretch": true}, "components": [{"type": "CanvasGroup"}], "children": [
        {"name": "Palette", "components": [{"type": "ColorList",
          "colorListContainer": {"ref": "Canvas/Game/Gameplay/Palette"},
          "colorListItemPrefab": {"inline": {"name": "Colour", "components": [{"type": "Image"}, {"type": "Button"},
            {"type": "ColorListItem"}]}}}]},
        {"name": "HintButton", "components": [{"type": "HintButton", "hintAmountText":
          {"ref": "Canvas/Game/Gameplay/HintButton/Amount"}}],
         "children": [{"name": "Amount", "components": [{"type": "Text"}]}]}]},
      {"name": "Complete", "rect": {"stretch": true}, "components": [{"type": "CanvasGroup"}], "children": [
        {"name": "HintLine", "active": false},
        {"name": "CoinsLine", "active": false, "children": [{"name": "Amount", "components": [{"type": "Text"}]}]}]},
      {"name": "Toast", "components": [{"type": "CanvasGroup", "alpha": 0}],
       "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]},
    {"name": "LevelSelected", "rect": {"stretch": true}, "components": [{"type": "CanvasGroup"},
      {"type": "SelectLevelPopup", "containerSize": 600,
       "pictureContainer": {"ref": "Canvas/LevelSelected/Frame"},
       "pictureCreator": {"ref": "Canvas/LevelSelected/Frame/Picture"},
       "loadingIndicator": {"ref": "Canvas/LevelSelected/Spinner"},
       "continueButton": {"ref": "Canvas/LevelSelected/Continue"},
       "deleteButton": {"ref": "Canvas/LevelSelected/Delete"},
       "restartButton": {"ref": "Canvas/LevelSelected/Restart"},
       "unlockButton": {"ref": "Canvas/LevelSelected/Unlock"},
       "unlockAmountText": {"ref": "Canvas/LevelSelected/Unlock/Price"}}],
     "children": [{"name": "Frame", "children": [{"name": "Picture", "components": [{"type": "PictureCreator"}]}]},
                  {"name": "Spinner"}, {"name": "Continue"}, {"name": "Delete"}, {"name": "Restart"},
                  {"name": "Unlock", "children": [{"name": "Price", "components": [{"type": "Text"}]}]}]},
    {"name": "ConnectInternet", "components": [{"type": "framework.Popup"}]}]},
  {"name": "PopupManager", "components": [{"type": "framework.PopupManager", "popupInfos": [
    {"popupId": "level_selected", "popup": {"ref": "Canvas/LevelSelected"}},
    {"popupId": "connectInternet", "popup": {"ref": "Canvas/ConnectInternet"}}]}]},
  {"name": "SaveManager", "components": [{"type": "framework.SaveManager"}]},
  {"name": "SoundManager", "components": [{"type": "framework.SoundManager", "soundInfos": [
    {"id": "region-colored", "audioClip": "Sounds/beep"}, {"id": "level-completed", "audioClip": "Sounds/beep"},
    {"id": "hint-used", "audioClip": "Sounds/beep"}]}]},
  {"name": "GameEventManager", "components": [{"type": "GameEventManager"}]},
  {"name": "LoadManager", "components": [{"type": "LoadManager"}]},
  {"name": "GameManager", "components": [{"type": "GameManager", "numLevelsBetweenAds": 100}]},
  {"name": "CurrencyManager", "components": [{"type": "framework.CurrencyManager", "currencyInfos": [
    {"id": "hints", "startingAmount": 3}, {"id": "coins", "startingAmount": 10}]}]},
  {"name": "ScreenManager", "components": [{"type": "framework.ScreenManager", "homeScreenId": "main",
    "screens": [{"ref": "Canvas/Main"}, {"ref": "Canvas/Game"}]}]}]})";

// Colour 0: a small square (label size 2) and a large one (label size 9); colour 1: one square.
coloring::LevelFileData threeSquares() {
    auto d = picture(2, {squareRegion(0, 0, 0, 100, 9), squareRegion(1, 200, 0, 100, 5),
                         squareRegion(0, 400, 0, 100, 2)});
    d.imageWidth = 640;
    d.imageHeight = 480;
    return d;
}

class ScreensTest : public coloringtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        writeResource("scenes/Coloring.json", kScene);
        writeResource("Sounds/beep.wav", enginetest::wavText(0.5));
    }

    // Three categories: A (a1 free, a2 locked for 7 coins), B (b1), C (c1, c2).
    // Level a1 shows `a1Picture`; the others three squares.
    void loadCatalog(const coloring::LevelFileData& a1Picture = threeSquares()) {
        for (const char* id : {"a1", "a2", "b1", "c1", "c2"})
            writeLevel(id, id, std::string(id) == "a1" ? a1Picture : threeSquares());
        writeResource("Data/ColoringCatalog.json", R"({"categories": [
          {"displayName": "A", "levels": [{"levelFile": "Levels/a1", "coinsToAward": 5},
                                          {"levelFile": "Levels/a2", "locked": true, "coinsToUnlock": 7}]},
          {"displayName": "B", "levels": [{"levelFile": "Levels/b1"}]},
          {"displayName": "C", "levels": [{"levelFile": "Levels/c1"}, {"levelFile": "Levels/c2"}]}]})");
        loadFlow();
    }
    std::shared_ptr<LevelData> catalogLevel(const std::string& id) {
        for (const auto& l : game->AllLevels())
            if (l->Id() == id) return l;
        ADD_FAILURE() << "no level " << id;
        return nullptr;
    }
    template <class T>
    T& component(const std::string& path) {
        engine::Object* o = rt().activeScene()->findPath(path);
        EXPECT_TRUE(o) << path;
        return *o->getComponent<T>();
    }
    engine::Object& object(const std::string& path) { return *rt().activeScene()->findPath(path); }
    bool active(const std::string& path) { return object(path).activeSelf(); }

    coloring::GameScreen& gameScreen() { return component<coloring::GameScreen>("Canvas/Game"); }
    coloring::LibraryScreen& library() { return component<coloring::LibraryScreen>("Canvas/Main/Library"); }
    coloring::MyWorksScreen& myWorks() { return component<coloring::MyWorksScreen>("Canvas/Main/MyWorks"); }
    coloring::MainScreen& mainScreen() { return component<coloring::MainScreen>("Canvas/Main"); }
    engine::CanvasGroup& group(const std::string& path) { return component<engine::CanvasGroup>(path); }
    int hints() { return currency().GetAmount("hints"); }
    Strings soundsPlaying() {
        Strings out;
        for (const auto& s : Quillon::SoundManager::Instance()->playing()) out.push_back(s.soundInfo.id);
        return out;
    }
    // A pixel inside a region of the active level, off its triangles' shared diagonal.
    void tapRegion(int regionId) {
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
    game->StartLevel(level, true);
    EXPECT_TRUE(active("Canvas/Game/Spinner")) << "the spinner shows while the file loads";
    ASSERT_TRUE(framesUntil([&] { return !game->IsLevelLoading(); }));
    EXPECT_FALSE(active("Canvas/Game/Spinner"));
    auto* palette = component<coloring::GameScreen>("Canvas/Game").colorList.get();
    EXPECT_EQ(palette->colorListItems().size(), 2u);
    EXPECT_GT(area().pictureCreator()->imagesInUse(), 0u);
    EXPECT_EQ(group("Canvas/Game/Gameplay").alpha, 1);
    EXPECT_TRUE(group("Canvas/Game/Gameplay").interactable);
    EXPECT_EQ(group("Canvas/Game/Complete").alpha, 0);
    EXPECT_FALSE(group("Canvas/Game/Complete").blocksRaycasts);
}

TEST_F(ScreensTest, TapsPaintOnlyTheSelectedColourWithSoundsAndTheLastOneShowsTheCompletionPanel) {
    loadCatalog();
    play("a1");
    core::GameInfo::levelCompleted() = true;
    tapRegion(1);  // colour 1 while colour 0 is selected
    EXPECT_FALSE(core::GameInfo::levelCompleted()) << "a tap that paints nothing still clears the flag";
    EXPECT_TRUE(soundsPlaying().empty());
    EXPECT_TRUE(game->ActiveLevelData()->LevelSaveData()->coloredRegions.empty());

    tapRegion(0);
    EXPECT_EQ(soundsPlaying(), Strings{"region-colored"});
    tapRegion(2);  // colour 0 is finished, the palette moves on to colour 1
    EXPECT_EQ(gameScreen().colorList->SelectedColorIndex, 1);
    tapRegion(1);
    EXPECT_TRUE(core::GameInfo::levelCompleted());
    EXPECT_EQ(soundsPlaying().back(), "level-completed");
    EXPECT_TRUE(active("Canvas/Game/Complete/HintLine"));
    EXPECT_TRUE(active("Canvas/Game/Complete/CoinsLine"));
    EXPECT_EQ(component<engine::Text>("Canvas/Game/Complete/CoinsLine/Amount").text, "5");
    EXPECT_FALSE(group("Canvas/Game/Gameplay").interactable);
    EXPECT_FALSE(group("Canvas/Game/Gameplay").blocksRaycasts);
    EXPECT_TRUE(group("Canvas/Game/Complete").interactable);
    settle(40);
    EXPECT_NEAR(group("Canvas/Game/Gameplay").alpha, 0, 1e-3);
    EXPECT_NEAR(group("Canvas/Game/Complete").alpha, 1, 1e-3);
}

TEST_F(ScreensTest, ALevelPaidBeforeOrWithoutCoinsShowsNoRewardLines) {
    loadCatalog();
    for (const char* id : {"b1", "a1"}) {
        play(id);
        for (int r : {0, 2, 1}) tapRegion(r);
        EXPECT_EQ(active("Canvas/Game/Complete/CoinsLine"), std::string(id) == "a1") << id;
    }
    game->DeleteLevelSaveData(catalogLevel("a1"));
    play("a1");
    for (int r : {0, 2, 1}) tapRegion(r);
    EXPECT_FALSE(active("Canvas/Game/Complete/HintLine")) << "a second completion pays nothing";
    EXPECT_FALSE(active("Canvas/Game/Complete/CoinsLine"));
}

TEST_F(ScreensTest, AHintSpendsOneAndZoomsToTheSmallestUnpaintedRegionOfTheSelectedColour) {
    loadCatalog();
    play("a1");
    auto& hintText = component<engine::Text>("Canvas/Game/Gameplay/HintButton/Amount");
    EXPECT_EQ(hintText.text, "3");
    gameScreen().OnHintButtonClicked();
    EXPECT_EQ(hints(), 2);
    EXPECT_EQ(hintText.text, "2") << "the button follows the balance";
    EXPECT_EQ(soundsPlaying(), Strings{"hint-used"});
    EXPECT_TRUE(game->ActiveLevelData()->LevelSaveData()->coloredRegions.empty()) << "a hint paints nothing";
    settle(40);
    // Region 2 (the smaller label of colour 0) is at the view's centre now, as
    // near as the picture's bottom edge lets the view come.
    const auto& small = game->ActiveLevelData()->LevelFileData()->regions[2];
    std::int32_t px = -1, py = -1;
    ASSERT_TRUE(area().ScreenToPixel(object("Canvas/Game/picture_scroll_area").localToScreen().apply({0, 0}), px, py));
    EXPECT_NEAR(px, small.numberX, 1);
    EXPECT_NEAR(py, small.numberY, 15);

    tapRegion(0);
    tapRegion(2);  // colour 0 done; the selection moves to colour 1
    gameScreen().colorList->SelectedColorIndex = 0;
    gameScreen().OnHintButtonClicked();
    EXPECT_EQ(hints(), 2) << "no unpainted region of the colour: nothing is spent";
}

TEST_F(ScreensTest, TheToastFadesInAndHidesItselfAfterThreeSeconds) {
    loadCatalog();
    gameScreen().ShowNotification("Saved");
    EXPECT_EQ(component<engine::Text>("Canvas/Game/Toast/Text").text, "Saved");
    settle(10);
    EXPECT_GT(group("Canvas/Game/Toast").alpha, 0.f);
    for (int i = 0; i < 60 * 5 && group("Canvas/Game/Toast").alpha > 0; ++i) frames(1);
    EXPECT_EQ(group("Canvas/Game/Toast").alpha, 0.f);
}

// ---- completion replay ----

// 32 x 24 squares of 20 pixels, all of colour 0, filling the 640 x 480 picture.
coloring::LevelFileData squareGrid() {
    std::vector<coloring::Region> regions;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x) regions.push_back(squareRegion(0, x * 20, y * 20, 20, 3));
    auto d = picture(1, std::move(regions));
    d.imageWidth = 640;
    d.imageHeight = 480;
    return d;
}

class ReplayTest : public ScreensTest {
protected:
    // Plays a1 showing `data` and paints it in `order`, the last tap finishing it.
    void finish(const coloring::LevelFileData& data, const std::vector<int>& order) {
        loadCatalog(data);
        play("a1");
        for (int id : order) {
            gameScreen().colorList->SelectedColorIndex = data.regions[static_cast<std::size_t>(id)].colorIndex;
            tapRegion(id);
        }
        ASSERT_TRUE(progress().isCompleted);
        saved = record(progress());
    }
    // The painted ids in their order and the finished flag.
    static std::string record(const coloring::LevelSaveData& p) {
        std::string out;
        for (int id : p.coloredRegions) out += std::to_string(id) + ";";
        return out + (p.isCompleted ? "completed" : "open");
    }
    coloring::LevelSaveData& progress() { return *catalogLevel("a1")->LevelSaveData(); }
    // The regions the base picture image draws in a colour rather than white,
    // in file order. Every region is in the first image: the pictures here
    // are small, and nothing is highlighted once the picture is finished.
    std::vector<int> meshColoured() {
        coloring::PictureImage* image = area().pictureCreator()->images().at(0);
        image->generateMeshIfDirty();
        const auto& vertices = image->mesh().vertices;
        const auto& regions = catalogLevel("a1")->LevelFileData()->regions;
        std::vector<int> out;
        std::size_t at = 4;  // after the black background
        for (const auto& r : regions) {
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
    std::vector<int> reversedGrid(24 * 32);
    for (std::size_t i = 0; i < reversedGrid.size(); ++i) reversedGrid[i] = static_cast<int>(reversedGrid.size() - 1 - i);
    struct Case {
        const char* name;
        coloring::LevelFileData data;
        std::vector<int> order;
    };
    for (const Case& c : {Case{"three squares", threeSquares(), {2, 0, 1}}, Case{"a big grid", squareGrid(), reversedGrid}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        finish(c.data, c.order);
        settle(40);
        gameScreen().OnReplayButtonClicked();
        ASSERT_TRUE(gameScreen().IsReplaying());
        EXPECT_TRUE(meshColoured().empty()) << "the replay starts from a white picture";

        int frameCount = 0;
        std::size_t mostInOneFrame = 0, shown = 0;
        while (gameScreen().IsReplaying() && frameCount < 600) {
            frames(1);
            ++frameCount;
            if (frameCount == 60) {  // taps during the replay change nothing
                gameScreen().OnReplayButtonClicked();
                tapRegion(c.order.front());
            }
            const std::vector<int> coloured = meshColoured();
            ASSERT_GE(coloured.size(), shown);
            std::vector<int> prefix(c.order.begin(), c.order.begin() + static_cast<std::ptrdiff_t>(coloured.size()));
            ASSERT_EQ(coloured, sorted(prefix)) << "after frame " << frameCount << " the first painted regions show";
            mostInOneFrame = std::max(mostInOneFrame, coloured.size() - shown);
            shown = coloured.size();
        }
        const int fourSeconds = static_cast<int>(std::lround(4 / rt().time().fixedStepSeconds()));
        EXPECT_NEAR(frameCount, fourSeconds, 1);
        EXPECT_EQ(meshColoured(), sorted(c.order)) << "the replay ends with the finished picture";
        if (c.order.size() > static_cast<std::size_t>(fourSeconds)) {
            EXPECT_GT(mostInOneFrame, 1u) << "a big picture replays several regions a frame";
        }
        EXPECT_EQ(record(progress()), saved);
        EXPECT_EQ(std::vector<int>(progress().coloredRegions.begin(), progress().coloredRegions.end()), c.order);
        frames(30);
        EXPECT_EQ(meshColoured(), sorted(c.order)) << "and stays finished";
    }
}

TEST_F(ReplayTest, LeavingTheScreenMidReplayShowsTheRealPictureAgain) {
    loadCatalog();
    play("a1");
    tapRegion(0);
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

    screens().Home();
    EXPECT_FALSE(gameScreen().IsReplaying());
    frames(1);
    EXPECT_EQ(meshColoured(), (std::vector<int>{0, 1, 2}));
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
    auto tabColor = [&](const std::string& tab) { return component<engine::Image>("Canvas/Main/" + tab).color; };
    ASSERT_TRUE(main.CurrentSubScreen());
    EXPECT_EQ(main.CurrentSubScreen()->screen->Id(), "library");
    EXPECT_EQ(tabColor("LibraryTab"), kRed);
    main.ShowSubScreen("my_works");
    settle(30);
    EXPECT_EQ(main.CurrentSubScreen()->screen->Id(), "my_works");
    EXPECT_EQ(tabColor("MyWorksTab"), kRed);
    EXPECT_NE(tabColor("LibraryTab"), kRed);
    EXPECT_NEAR(group("Canvas/Main/MyWorks").alpha, 1, 1e-3);
    EXPECT_NEAR(group("Canvas/Main/Library").alpha, 0, 1e-3);
    main.ShowSubScreen("nowhere");
    main.ShowSubScreen("my_works");
    EXPECT_EQ(main.CurrentSubScreen()->screen->Id(), "my_works") << "unknown and current ids change nothing";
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
    EXPECT_EQ(ids(lib.LevelListHandler()->dataObjects()), (Strings{"a2", "b1", "c2", "a1", "c1"}));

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
    auto level = [](const char* id) {
        auto l = std::make_shared<LevelData>();
        l->levelFile = std::string("Levels/") + id;
        return l;
    };
    auto& lib = library();
    lib.OnCategoryListItemSelected(2, {});  // B
    EXPECT_EQ(game->AddCategoryLevel("Mine", level("p1"), coloring::GameManager::NewCategoryAt::Front), 0);
    EXPECT_EQ(game->AddCategoryLevel("Mine", level("p2"), coloring::GameManager::NewCategoryAt::End), 0)
        << "an existing category takes the level, wherever asked";
    EXPECT_EQ(game->AddCategoryLevel("Late", nullptr), 4);
    EXPECT_EQ(game->FindCategory("Mine"), 0);
    EXPECT_EQ(game->FindCategory("None"), -1);
    lib.RefreshCategories();
    Strings labels;
    for (const auto& item : lib.ActiveCategoryListItems()) labels.push_back(item->categoryText->text);
    EXPECT_EQ(labels, (Strings{"All", "Mine", "A", "B", "C", "Late"}));
    EXPECT_EQ(lib.ActiveCategoryIndex(), 3) << "still B";
    EXPECT_EQ(ids(lib.LevelListHandler()->dataObjects()), (Strings{"b1"}));
    EXPECT_EQ(ids(game->AllLevels()), (Strings{"p2", "a2", "b1", "c2", "p1", "a1", "c1"}));

    lib.ShowCategory(game->FindCategory("Mine"));
    EXPECT_EQ(lib.ActiveCategoryIndex(), 1);
    EXPECT_EQ(ids(lib.LevelListHandler()->dataObjects()), (Strings{"p1", "p2"}));
    lib.ShowCategory(7);
    EXPECT_EQ(lib.ActiveCategoryIndex(), 1) << "no such category: nothing changes";
}

TEST_F(ScreensTest, TappingALevelItemPicksThatLevel) {
    loadCatalog();
    library().OnCategoryListItemSelected(1, {});
    settle(5);
    auto& content = object("Canvas/Main/Library/Levels/Content");
    auto* item = content.findPath("list_item")->child(0)->getComponent<coloring::LevelListItem>();
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->OnListItemClicked);
    item->OnListItemClicked(item->Index, item->Data);  // a1: free and fresh, so it starts at once
    ASSERT_TRUE(game->ActiveLevelData());
    EXPECT_EQ(game->ActiveLevelData()->Id(), "a1");
    EXPECT_EQ(screens().CurrentScreenId(), "game");
}

// ---- level list items ----

TEST_F(ScreensTest, LevelItemBadgesFollowTheLevelsState) {
    loadCatalog();
    auto a1 = catalogLevel("a1"), a2 = catalogLevel("a2");
    auto& item = component<coloring::LevelListItem>("Canvas/Main/Library/Levels/Content/list_item/Item");
    struct Case {
        const char* what;
        std::function<void()> change;
        std::shared_ptr<LevelData> level;
        bool completed, played, locked;
    };
    const Case cases[] = {
        {"fresh", [] {}, a1, false, false, false},
        {"locked", [] {}, a2, false, false, true},
        {"unlocked", [&] { game->UnlockLevel(a2); }, a2, false, false, false},
        {"in progress", [&] { play("a1"); tapRegion(2); }, a1, false, true,
         false},
        {"finished", [&] { tapRegion(0); tapRegion(1); }, a1, true, false, false},
    };
    for (const Case& c : cases) {
        c.change();
        item.UpdateUI(c.level);
        EXPECT_EQ(item.completedIndicator->activeSelf(), c.completed) << c.what;
        EXPECT_EQ(item.playedIndicator->activeSelf(), c.played) << c.what;
        EXPECT_EQ(item.lockedIndicator->activeSelf(), c.locked) << c.what;
        EXPECT_EQ(item.coinCostContainer->activeSelf(), c.locked) << c.what;
    }
    item.UpdateUI(a2);
    EXPECT_EQ(item.coinCostText->text, "7");
}

TEST_F(ScreensTest, AnItemLoadsItsPictureOnDemandAndWithdrawsThePendingLoadWhenRemoved) {
    loadCatalog();
    auto c1 = catalogLevel("c1");
    auto& item = component<coloring::LevelListItem>("Canvas/Main/Library/Levels/Content/list_item/Item");
    ASSERT_TRUE(framesUntil([&] { return !item.IsLoading(); }));
    for (const auto& l : loads->LoadedLevels()) l->LevelFileData(nullptr);  // nothing is loaded any more

    item.Setup(c1);
    ASSERT_TRUE(item.IsLoading());
    EXPECT_TRUE(item.loadingIndicator->activeSelf());
    item.Removed();
    EXPECT_FALSE(item.IsLoading());
    settle(20);
    EXPECT_EQ(item.pictureCreator->imagesInUse(), 0u) << "a withdrawn load draws nothing";

    item.Setup(c1);
    ASSERT_TRUE(framesUntil([&] { return !item.IsLoading(); }));
    EXPECT_FALSE(item.loadingIndicator->activeSelf());
    EXPECT_GT(item.pictureCreator->imagesInUse(), 0u);
    // 640 x 480 shrinks into its 200 x 100 frame; a small picture keeps its own size.
    EXPECT_EQ(item.pictureCreator->object().rect().sizeDelta, (engine::Vec2{640, 480}));
    EXPECT_FLOAT_EQ(item.pictureCreator->object().rect().localScale.x, 100.f / 480);
    EXPECT_FLOAT_EQ(coloring::thumbnailScale(64, 48, {200, 100}), 1.f);
}

// ---- My Works ----

TEST_F(ScreensTest, MyWorksAddsPlayedLevelsAtTheEndMovesFinishedOnesToTheFrontAndDropsDeletedOnes) {
    loadCatalog();
    EXPECT_TRUE(myWorks().MyWorksLevelDatas().empty());
    EXPECT_TRUE(active("Canvas/Main/MyWorks/Empty"));
    play("b1");
    tapRegion(0);
    EXPECT_FALSE(active("Canvas/Main/MyWorks/Empty"));
    play("c1");
    tapRegion(0);
    EXPECT_EQ(ids(myWorks().MyWorksLevelDatas()), (Strings{"b1", "c1"}));
    for (int r : {2, 1}) tapRegion(r);
    EXPECT_EQ(ids(myWorks().MyWorksLevelDatas()), (Strings{"c1", "b1"}));
    EXPECT_EQ(ids(myWorks().ListHandler()->dataObjects()), (Strings{"c1", "b1"}));
    game->DeleteLevelSaveData(catalogLevel("c1"));
    EXPECT_EQ(ids(myWorks().MyWorksLevelDatas()), Strings{"b1"});
}

// ---- level popup ----

TEST_F(ScreensTest, TheLevelPopupOffersTheChoicesThatFitTheLevel) {
    loadCatalog();
    auto a1 = catalogLevel("a1"), a2 = catalogLevel("a2");
    auto& popup = component<coloring::SelectLevelPopup>("Canvas/LevelSelected");
    auto shown = [&](std::shared_ptr<LevelData> level, bool locked) {
        popup.OnShowing({std::any(level), std::any(locked)});
        Strings out;
        for (const char* b : {"Continue", "Delete", "Restart", "Unlock"})
            if (active("Canvas/LevelSelected/" + std::string(b))) out.push_back(b);
        popup.OnHiding(true);
        return out;
    };
    EXPECT_EQ(shown(a2, true), Strings{"Unlock"});
    EXPECT_EQ(component<engine::Text>("Canvas/LevelSelected/Unlock/Price").text, "7");
    play("a1");
    tapRegion(0);
    EXPECT_EQ(shown(a1, false), (Strings{"Continue", "Delete", "Restart"}));
    for (int r : {2, 1}) tapRegion(r);
    EXPECT_EQ(shown(a1, false), (Strings{"Delete", "Restart"}));
}

TEST_F(ScreensTest, ThePopupsFrameTakesThePicturesProportions) {
    struct Case {
        float w, h;
        engine::Vec2 frame;
    };
    for (const Case& c : {Case{300, 600, {300, 600}}, Case{600, 300, {600, 300}}, Case{50, 50, {600, 600}}})
        EXPECT_EQ(coloring::SelectLevelPopup::frameSize(c.w, c.h, 600), c.frame) << c.w << "x" << c.h;
}

TEST_F(ScreensTest, HidingThePopupWhileItsPictureLoadsWithdrawsTheLoad) {
    loadCatalog();
    auto c2 = catalogLevel("c2");
    settle(20);
    for (const auto& l : loads->LoadedLevels()) l->LevelFileData(nullptr);
    auto& popup = component<coloring::SelectLevelPopup>("Canvas/LevelSelected");
    popup.OnShowing({std::any(c2), std::any(false)});
    ASSERT_TRUE(popup.IsLoading());
    popup.OnHiding(true);
    EXPECT_FALSE(popup.IsLoading());
    settle(20);
    EXPECT_EQ(popup.pictureCreator->imagesInUse(), 0u);
}

}  // namespace
