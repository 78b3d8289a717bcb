// Game flow tests: the coloring managers with the currency, the screens
// "main" and "game", the popups "level_selected" and "connectInternet" (under
// the object "PopupManager") and a picture view of 1000 x 1000 at the canvas
// centre, an ad manager whose show requests are counted, and GameInfo reset
// around each test.
#pragma once
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "coloring/picture/picture_area.h"
#include "coloring_fixture.h"
#include "core/ad_operations.h"
#include "core/game_info.h"
#include "engine/engine_modules.h"
#include "framework/currency/currency_manager.h"
#include "framework/popups/popup_manager.h"
#include "framework/screens/screen_manager.h"

namespace coloringtest {

// Writes a scene for game flow tests, loads it and records what the game does in it. SetUp
// replaces the scene file of the base fixture, and loadFlow then loads the scene, puts the
// counting ads in place and subscribes to the events. Tests write their catalog, level files and
// saves between those two steps. After that they drive the managers through the accessors and read
// the outcome from the ad counter, the sent list and the data kept by the popup.
class CountingAds : public core::AdOperations {
public:
    int interstitialShows = 0;
    bool Is_OpenAdAvailable() const override { return false; }
    bool CanShowRewardedAd() const override { return false; }
    void ShowAd_Interstial() override { ++interstitialShows; }
    void ShowAd_Rewarded() override {}
    void ShowAd_Rewarded_InMiddle() override {}
    void ShowAd_AppOpen() override {}
};

// The level popup, keeping the data it was shown with.
class RecordingPopup : public Quillon::Popup {
public:
    std::vector<std::any> shownWith;
    // Copies the data, so it can still be read after the popup has closed; the next showing
    // replaces it.
    void OnShowing(const std::vector<std::any>& inData) override { shownWith = inData; }
};

class FlowTest : public ColoringTest {
protected:
    void SetUp() override {
        // GameInfo is static state that outlives a test, so it is reset before anything of this
        // test reads it.
        core::GameInfo::resetForTesting();
        ColoringTest::SetUp();
        engine::installEngineModules(rt());
        // Has the same path as the scene written by ColoringTest::SetUp, so it must come after
        // that call or the smaller scene would win. The tests' expected numbers rest on the values
        // here: 3 hints, 10 coins and numLevelsBetweenAds 2.
        writeResource("scenes/Coloring.json", R"({"objects": [
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Main", "rect": {"stretch": true}, "components": [{"type": "framework.Screen", "id": "main"}]},
            {"name": "Game", "rect": {"stretch": true}, "components": [{"type": "framework.Screen", "id": "game"}]},
            {"name": "picture_scroll_area", "rect": {"size": [1000, 1000]},
             "components": [{"type": "Image"}, {"type": "PictureScrollArea",
                             "content": {"ref": "Canvas/picture_scroll_area/content"}, "maxZoom": 3}],
             "children": [{"name": "content", "rect": {"size": [1000, 1000]}}]},
            {"name": "picture_area", "components": [{"type": "PictureArea",
             "pictureScrollArea": {"ref": "Canvas/picture_scroll_area"}, "borderSize": 0}]},
            {"name": "LevelSelected", "components": [{"type": "test.RecordingPopup"}]},
            {"name": "ConnectInternet", "components": [{"type": "framework.Popup"}]}]},
          {"name": "PopupManager", "components": [{"type": "framework.PopupManager", "popupInfos": [
            {"popupId": "level_selected", "popup": {"ref": "Canvas/LevelSelected"}},
            {"popupId": "connectInternet", "popup": {"ref": "Canvas/ConnectInternet"}}]}]},
          {"name": "SaveManager", "components": [{"type": "framework.SaveManager"}]},
          {"name": "GameEventManager", "components": [{"type": "GameEventManager"}]},
          {"name": "LoadManager", "components": [{"type": "LoadManager"}]},
          {"name": "GameManager", "components": [{"type": "GameManager", "numLevelsBetweenAds": 2}]},
          {"name": "CurrencyManager", "components": [{"type": "framework.CurrencyManager", "currencyInfos": [
            {"id": "hints", "startingAmount": 3}, {"id": "coins", "startingAmount": 10}]}]},
          {"name": "ScreenManager", "components": [{"type": "framework.ScreenManager", "homeScreenId": "main",
            "screens": [{"ref": "Canvas/Main"}, {"ref": "Canvas/Game"}]}]}]})");
    }
    void TearDown() override {
        ColoringTest::TearDown();
        core::GameInfo::resetForTesting();
    }

    // Loads the scene, puts the counting ad manager in place and records the
    // six game events as "Event:detail".
    void loadFlow() {
        // The scene names this type, so it has to be registered before the load.
        rt().registry().add<RecordingPopup>("test.RecordingPopup");
        loadColoring();
        // The test cannot go on without the scene's managers; gtest reports the throw as its failure.
        if (HasFatalFailure()) throw std::runtime_error("the coloring scene did not load");
        // Put in place after the scene's first frame, so only requests made from here on are
        // counted. GameInfo shares ownership, which lets a test read the counter while the game
        // uses the object.
        ads = std::make_shared<CountingAds>();
        core::GameInfo::reklamManager() = ads;
        using E = coloring::GameEventManager;
        for (const char* id : {E::LevelLoadingEvent, E::LevelLoadFinishedEvent, E::LevelPlayedEvent,
                               E::LevelCompletedEvent, E::LevelProgressDeletedEvent, E::LevelUnlockedEvent})
            events->RegisterEventHandler(
                id, Quillon::EventHandler([this](const std::string& e, const Quillon::EventData& d) {
                    // The detail depends on the event's first argument: none gives "LevelLoading",
                    // a bool gives "LevelLoadFinished:true", and a level gives its id, as in
                    // "LevelPlayed:pic". An argument of another type would break the last branch.
                    std::string detail;
                    if (d.empty()) detail = "";
                    else if (const bool* ok = d[0].get<bool>()) detail = *ok ? "true" : "false";
                    else detail = d[0].as<std::shared_ptr<coloring::LevelData>>()->Id();
                    sent.push_back(detail.empty() ? e : e + ":" + detail);
                }));
    }
    // Starts the level and waits for its file.
    void startAndLoad(const std::shared_ptr<coloring::LevelData>& level) {
        // Passing true lets this start count towards the interstitial pacing. The wait below
        // checks only that loading has ended, not that it succeeded.
        game->StartLevel(level, true);
        ASSERT_TRUE(framesUntil([&] { return !game->IsLevelLoading(); }));
    }
    // Sets both network signals together. They are separate: the reachability service decides
    // whether a level may start, and the GameInfo flag whether an interstitial is requested, so
    // some tests set only one.
    void online(bool reachable) {
        rt().services().reachability->setOverride(reachable);
        core::GameInfo::internetVar() = reachable;
    }

    Quillon::ScreenManager& screens() { return *Quillon::ScreenManager::Instance(); }
    Quillon::PopupManager& popups() { return *Quillon::PopupManager::Instance(); }
    Quillon::CurrencyManager& currency() { return *Quillon::CurrencyManager::Instance(); }
    // Takes the object's name under Canvas ("LevelSelected"), not the popup id ("level_selected").
    // Nothing is checked for null, so the name must exist in the scene.
    Quillon::Popup& popup(const std::string& name) {
        return *rt().activeScene()->findPath("Canvas/" + name)->getComponent<Quillon::Popup>();
    }
    coloring::PictureArea& area() { return *rt().findComponent<coloring::PictureArea>(); }
    // The ids of the open popups, bottom first.
    std::vector<std::string> openPopups() {
        std::vector<std::string> ids;
        // Finds the id by comparing popup pointers, so an open popup without an entry in
        // popupInfos would be left out.
        for (const auto& open : popups().activePopups)
            for (const auto& info : popups().popupInfos)
                if (info.popup.get() == open.get()) ids.push_back(info.popupId);
        return ids;
    }

    std::shared_ptr<CountingAds> ads;
    // Grows across scene loads; a test that loads again has to clear it.
    std::vector<std::string> sent;
};

}  // namespace coloringtest
