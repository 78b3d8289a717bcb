// The rate-us flow: the ask rhythm that the character list and the coloring
// book share, the popup's rate button and background, the star cycle with
// the release of the star textures, and the rate buttons of both modes.
#include "core/rate_us_rule.h"
#include "engine/shipped_json.h"
#include "engine/ui/image.h"
#include "framework/popups/popup_manager.h"
#include "popups/puanla_manager.h"
#include "popups/star_animation.h"
#include "popups_fixture.h"
#include "soundtest/button_manager.h"

namespace {

using core::GameInfo;
using popups::PuanlaPopUp;

// Both the popup's rate button and the main screen's must open exactly this address; the tests
// compare the whole string.
constexpr const char* kOwnStorePage = "market://details?id=com.singcolor.app";

// The character list's rate manager as it ships, with the list's manager
// asking it by its shipped reference (the list's other managers and the
// settings toggles are left out); and a stand-in for the coloring book's
// popup manager with its rate popup.
std::string listScene() {
    // Only these two objects are taken from the shipped scene, so the rate popup under test is the
    // real one while the rest of the list stays out.
    nlohmann::json scene = enginetest::shippedObjects("scenes/MainMod.json", {"PuanlaManager", "Managers"});
    nlohmann::json& managers = enginetest::objectAt(scene, "Managers");
    const nlohmann::json& mainMod = enginetest::componentOf(managers, "MainMod");
    // The new value copies the shipped reference before the assignment drops the old component
    // array. mainMod points into that old array, so it must not be used after this line.
    managers["components"] = {{{"type", "MainMod"}, {"puanlaManager", mainMod.at("puanlaManager")}}};
    return scene.dump();
}
// The popup object starts inactive and is reached through the id "rateus" in popupInfos, so it
// appears only when the manager shows it.
constexpr const char* kColoring = R"({"objects": [
  {"name": "PopupManager", "components": [{"type": "framework.PopupManager",
    "popupInfos": [{"popupId": "rateus", "popup": {"ref": "RateUs"}}]}]},
  {"name": "RateUs", "active": false, "components": [{"type": "CanvasGroup"}, {"type": "framework.Popup"}]}]})";

class RateUs : public popupstest::PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        startApp();
        writeScene("List", listScene());
        writeScene("Coloring", kColoring);
    }
    // One start of the character list; true when the rate popup is open afterwards.
    bool visitList() {
        // Each call loads the scene afresh, and that counts as one chance to ask. The result comes
        // from the shared open flag, while popupShown() looks at the object itself, so a test can
        // check that both agree.
        loadScene("List");
        frames(2);
        return GameInfo::PuanlaPopUpAcik();
    }
    PuanlaPopUp& popup() {
        return *rt().findIncludingInactive("PuanlaManager/PuanlaPopUp")->getComponent<PuanlaPopUp>();
    }
    bool popupShown() { return object("PuanlaManager/PuanlaPopUp").activeSelf(); }
    int stored(const char* key) { return settings().getInt(key); }
};

// Runs 62 frames, two full cycles of 31, and records only the frames that change a star. The index
// is the counter divided by 5: counter 25 gives star 5, and 30 gives index 6, which empties them
// all. The second cycle starts from 0 on frame 31, so its first star comes at 31 + 5 = 36.
TEST(StarAnimation, LightsOneStarEveryFiveFramesAndClearsThemAtThirtyInA31FrameCycle) {
    std::vector<std::pair<int, popups::StarStep>> changes;
    int counter = 0;
    for (int frame = 1; frame <= 62; ++frame) {
        // The step function keeps no state here: the caller hands back the counter it returned,
        // and without that every frame would repeat the first.
        popups::StarStep s = popups::nextStarStep(counter);
        counter = s.counter;
        if (s.show != popups::StarStep::Show::Nothing) changes.emplace_back(frame, s);
    }
    using Show = popups::StarStep::Show;
    const std::vector<std::tuple<int, int, Show>> expected = {
        {5, 1, Show::FirstLit},
        {10, 2, Show::FirstLit},
        {15, 3, Show::FirstLit},
        {20, 4, Show::FirstLit},
        {25, 5, Show::FirstLit},
        {30, 6, Show::AllEmpty},
        // Frame 31 brings the counter back to 0, so the next cycle is one frame later.
        {36, 1, Show::FirstLit},
        {41, 2, Show::FirstLit},
        {46, 3, Show::FirstLit},
        {51, 4, Show::FirstLit},
        {56, 5, Show::FirstLit},
        {61, 6, Show::AllEmpty}};
    ASSERT_EQ(changes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(changes[i].first, std::get<0>(expected[i])) << i;
        EXPECT_EQ(changes[i].second.index, std::get<1>(expected[i])) << i;
        EXPECT_EQ(changes[i].second.show, std::get<2>(expected[i])) << i;
    }
    // 30 is the last counter value; the step after it wraps to 0 instead of reaching 31.
    EXPECT_EQ(popups::nextStarStep(30).counter, 0);
}

// An ask is due when the counter reaches the period less one; it then resets the counter and
// lengthens the period by one. From period 3 that gives the 2nd ask, then 3 more (period 4), then
// 4 more (period 5), so the nine rows hold three full rounds.
TEST_F(RateUs, AskRuleShowsOnTheSecondChanceThenAfterThreeMoreThenAfterFourMore) {
    struct Step {
        bool due;
        int counter, period, storedCounter;
    };
    // The live and the stored counter differ on a due ask: ask 2 leaves 0 in memory but 2 in the
    // settings, because the stored one holds the count reached before the reset. The next ask then
    // goes on from the live 0 and stores 1.
    const Step steps[] = {
        {false, 1, 3, 1}, {true, 0, 4, 2},  {false, 1, 4, 1}, {false, 2, 4, 2}, {true, 0, 5, 3},
        {false, 1, 5, 1}, {false, 2, 5, 2}, {false, 3, 5, 3}, {true, 0, 6, 4},
    };
    int n = 0;
    for (const Step& s : steps) {
        ++n;
        EXPECT_EQ(core::RateUsAskDue(), s.due) << "ask " << n;
        EXPECT_EQ(GameInfo::ResimBitirmeAdedi(), s.counter) << "ask " << n;
        EXPECT_EQ(GameInfo::rateUsCounter(), s.period) << "ask " << n;
        EXPECT_EQ(stored("DRB"), s.storedCounter) << "ask " << n;
    }
}

// The first start only counts to 1. The second reaches 2, which is due under period 3, so the
// counter drops to 0 and the period grows to 4.
TEST_F(RateUs, CharacterListOpensThePopupOnItsSecondOnlineStart) {
    EXPECT_FALSE(visitList());
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(GameInfo::ResimBitirmeAdedi(), 1);
    EXPECT_TRUE(visitList());
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(GameInfo::ResimBitirmeAdedi(), 0);
    EXPECT_EQ(GameInfo::rateUsCounter(), 4);
    EXPECT_TRUE(logged("PuanlaPopUp targetFrameRate:20"));
}

TEST_F(RateUs, OfflineStartsNeitherCountNorAsk) {
    // Three starts are one more than an online device needs to see the popup, so a closed popup
    // here shows that offline starts are not counted. The missing key shows that nothing was
    // stored either.
    setReachable(false);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(visitList());
    EXPECT_EQ(GameInfo::ResimBitirmeAdedi(), 0);
    EXPECT_FALSE(settings().hasKey("DRB"));
}

// The list uses up the first chance and the coloring book the second, so the popup opens there
// only if both read one counter. Back on the list, the period the coloring book raised to 4
// decides when the next ask comes.
TEST_F(RateUs, BothModesAdvanceTheSameCounterAndPeriod) {
    EXPECT_FALSE(visitList());  // 1
    loadScene("Coloring");
    frames(1);
    // The instance is fetched after the coloring scene has loaded, since that scene holds the
    // manager.
    auto& manager = *Quillon::PopupManager::Instance();
    manager.PuanlamaPopUpGosterilsin();  // 2: due
    EXPECT_EQ(manager.activePopups.size(), 1u);
    EXPECT_EQ(GameInfo::rateUsCounter(), 4);
    manager.activePopups.front()->Hide(true);
    frames(30);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(visitList());  // 1, 2
    EXPECT_TRUE(visitList());                               // 3 of period 4: due
    EXPECT_EQ(GameInfo::rateUsCounter(), 5);
}

// Closing by the background must leave the stored rating at 0, otherwise the later asks would
// stop. The first visit only counts; the second has to open the popup, or the tap would have
// nothing to close.
TEST_F(RateUs, BackgroundClosesWithoutRatingAndTheNextAskFollowsTheAdvancedPeriod) {
    visitList();
    ASSERT_TRUE(visitList());
    tapAt(20, 20);  // the dimmed background, outside the panel
    EXPECT_FALSE(GameInfo::PuanlaPopUpAcik());
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(stored("DRU"), 0);
    // Period 4 now: the third start after this one asks again.
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(visitList()) << i;
    EXPECT_TRUE(visitList());
}

TEST_F(RateUs, RateButtonRatesOnlyWithAConnectionAndThenNeverAsksAgain) {
    visitList();
    ASSERT_TRUE(visitList());
    // The flag is cleared after the popup has opened, because an offline start would not open it.
    // The refused tap must leave the popup open so that the same button can be tried again below.
    GameInfo::internetVar() = false;
    tap("PuanlaManager/PuanlaPopUp/Panel/PuanlaButon");
    EXPECT_TRUE(GameInfo::PuanlaPopUpAcik());
    EXPECT_TRUE(openedLinks().empty());

    GameInfo::internetVar() = true;
    tap("PuanlaManager/PuanlaPopUp/Panel/PuanlaButon");
    EXPECT_FALSE(GameInfo::PuanlaPopUpAcik());
    EXPECT_EQ(stored("DRU"), 1);
    EXPECT_EQ(openedLinks(), std::vector<std::string>{kOwnStorePage});

    // Six starts are twice the three that period 4 needs, so an ask that was still alive would
    // show up here.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(visitList());
    // The new process has its own runtime, so the components are registered again before a scene
    // can use them. The rating now has to come from the settings, not from memory.
    start();  // a new process on the same device
    soundtest::registerSoundtestComponents(rt());
    popups::registerPopupComponents(rt());
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(visitList());
    // The popup opened on count 2, and no start after the rating has written the key again.
    EXPECT_EQ(stored("DRB"), 2);  // the last count before the rating
}

TEST_F(RateUs, StarsLightUpWhileOpenAndClosingReleasesNoMoreTexturesThanThereAreStars) {
    // Three stars are fewer than the five the cycle can light and the index of 6 it ends on, so
    // any access by index has to stop at the list's end.
    writeTemplate("ThreeStars", R"({"name": "Popup", "components": [{"type": "PuanlaPopUp", "kendisi": {"ref": "."},
        "yildizlar": [{"ref": "S1"}, {"ref": "S2"}, {"ref": "S3"}]}],
      "children": [{"name": "S1", "components": [{"type": "Image", "texture": "Sprites/Yildiz/Yildiz1"}]},
                   {"name": "S2", "components": [{"type": "Image", "texture": "Sprites/Yildiz/Yildiz1"}]},
                   {"name": "S3", "components": [{"type": "Image", "texture": "Sprites/Yildiz/Yildiz1"}]}]})");
    writeScene("Three", R"({"objects": [{"name": "PuanlaManager", "components": [{"type": "Canvas"},
        {"type": "PuanlaManager", "puanlaPopUp": {"template": "Templates/ThreeStars"}}]},
      {"name": "Managers", "components": [{"type": "MainModManager"}]}]})");
    loadScene("Three");
    frames(1);
    auto& manager = *rt().find("PuanlaManager")->getComponent<popups::PuanlaManager>();
    manager.PanelAc();
    auto star = [&](int i) {
        // Textures are compared by identity, so a star counts as lit only when it holds the shared
        // lit texture itself.
        return object("PuanlaManager/Popup/S" + std::to_string(i)).getComponent<engine::Image>()->sharedTexture();
    };
    frames(10);  // counter 10: two stars lit
    ASSERT_EQ(manager.popUp()->counter, 10);
    EXPECT_EQ(star(1), GameInfo::Yildiz2());
    EXPECT_EQ(star(2), GameInfo::Yildiz2());
    EXPECT_NE(star(3), GameInfo::Yildiz2());
    frames(15);  // 25: five lit, as far as there are stars
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(star(i), GameInfo::Yildiz2()) << i;
    frames(5);  // 30: all empty again, index 6
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(star(i), GameInfo::Yildiz1()) << i;
    EXPECT_EQ(manager.popUp()->index, 6);

    // The popup is closed at index 6, twice the number of stars, which is where a release loop
    // that trusts the index would run past the list.
    manager.PanelKapat();
    EXPECT_FALSE(GameInfo::PuanlaPopUpAcik());
    // The empty star was released: a new load reads it again.
    EXPECT_NE(rt().resources().load<engine::Texture>("Sprites/Yildiz/Yildiz1"), GameInfo::Yildiz1());
    // If the animation still ran, 40 frames from 30 would wrap to 0 on the first and end at 39 -
    // 31 = 8.
    frames(40);  // closed: the counter keeps its value
    EXPECT_EQ(manager.popUp()->counter, 30);
}

TEST_F(RateUs, ColoringRatingHookRecordsOnlyOnlineAndOnlyOnce) {
    struct Case {
        bool online;
        int ratedBefore;
        int ratedAfter;
        bool written;
    };
    // The third case is rated in memory only, so a key in the settings afterwards would mean that
    // the hook had written a second time.
    for (Case c : {Case{false, 0, 0, false}, Case{true, 0, 1, true}, Case{true, 1, 1, false}}) {
        stop();
        // The data folder is removed while the app is stopped, so the next start cannot read
        // settings left by the case before.
        std::filesystem::remove_all(dir_ / "data");  // a fresh device for each case
        startApp();
        writeScene("Coloring", kColoring);
        loadScene("Coloring");
        frames(1);
        // Both values are set after the scene has loaded and right before the call, so the hook
        // sees exactly this case.
        GameInfo::internetVar() = c.online;
        GameInfo::PuanlamaYapildiBilgisi() = c.ratedBefore;
        Quillon::PopupManager::Instance()->PuanlamaYapildiKaydiOlustur();
        EXPECT_EQ(GameInfo::PuanlamaYapildiBilgisi(), c.ratedAfter) << c.online << c.ratedBefore;
        EXPECT_EQ(settings().hasKey("DRU") && stored("DRU") == 1, c.written) << c.online << c.ratedBefore;
    }
}

// Unlike the popup's rate button, this one records the rating and opens the store page without a
// connection.
TEST_F(RateUs, MainScreenButtonsRateWithoutAConnectionAndOpenTheStorePages) {
    writeScene("Bar", R"({"objects": [{"name": "Bar", "components": [{"type": "ButtonManager"}]}]})");
    loadScene("Bar");
    setReachable(false);
    auto& buttons = *rt().find("Bar")->getComponent<soundtest::ButtonManager>();
    buttons.RateUs();
    EXPECT_EQ(GameInfo::PuanlamaYapildiBilgisi(), 1);
    EXPECT_EQ(stored("DRU"), 1);
    buttons.OurGames();
    EXPECT_EQ(openedLinks(), (std::vector<std::string>{kOwnStorePage, GameInfo::OurGames()}));
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(GameInfo::OurGames().rfind("https://", 0), 0u);
}

}  // namespace
