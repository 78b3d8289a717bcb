// Popups: their four states under fade and zoom, the open list, the close
// callback and its data, the global flags a hide clears, and the manager's
// error lines and its rate-us operations.
#include "framework/popups/popup.h"

#include <any>

#include "framework/currency/currency_manager.h"
#include "framework/popups/popup_manager.h"
#include "framework/popups/settings_popup.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui_scene_fixture.h"

using Quillon::Popup;
using Quillon::PopupManager;
using State = Popup::State;

namespace {

// The id "fader" is listed twice on purpose, the second time for the Zoomer, to show which entry a
// lookup picks. Both animated popups take 0.5 seconds, which is two frames in these tests.
const std::string kScene = R"(
    {"name": "Fader", "components": [{"type": "framework.Popup", "animDuration": 0.5}]},
    {"name": "Zoomer", "components": [{"type": "framework.Popup", "animType": "Zoom", "animDuration": 0.5,
        "animContainer": {"ref": "Canvas/Zoomer/Panel"}}], "children": [{"name": "Panel"}]},
    {"name": "Reward", "components": [{"type": "framework.Popup", "isRewardGrantedPopUp": true}]},
    {"name": "Managers", "components": [{"type": "framework.PopupManager", "popupInfos": [
        {"popupId": "fader", "popup": {"ref": "Canvas/Fader"}}, {"popupId": "zoomer", "popup": {"ref": "Canvas/Zoomer"}},
        {"popupId": "reward", "popup": {"ref": "Canvas/Reward"}}, {"popupId": "fader", "popup": {"ref": "Canvas/Zoomer"}}]}]}
)";

// A popup subclass that keeps what its hooks were given.
class RecordingPopup : public Popup {
public:
    // Holds the data of the latest showing only, whereas hidings grows with every hide.
    std::vector<std::any> shownWith;
    std::vector<bool> hidings;
    void OnShowing(const std::vector<std::any>& inData) override { shownWith = inData; }
    void OnHiding(bool cancelled) override {
        hidings.push_back(cancelled);
        // The base hook takes the popup off the manager's open list. An override that leaves this
        // call out would keep a closed popup listed as open.
        Popup::OnHiding(cancelled);
    }
};

// What a close callback reported. The count tells a callback that ran twice from one that ran
// once, which the other fields cannot show.
struct Closed {
    int calls = 0;
    bool cancelled = false;
    std::vector<std::string> outData;
};

}  // namespace

class PopupTest : public fwtest::UiSceneTest {
protected:
    void SetUp() override {
        UiSceneTest::SetUp();
        load(kScene);
        // The manager has hidden its popups by the end of this frame, so the tests start with them
        // in the Hidden state.
        frames(1);
    }
    PopupManager& manager() { return get<PopupManager>("Managers"); }
    Popup& popup(const std::string& name) { return get<Popup>(name); }
    float alpha(const std::string& name) { return get<engine::CanvasGroup>(name).alpha; }
    // Counts entries instead of looking for one, so a popup that was listed twice by mistake would
    // show up as 2.
    int openCount(const std::string& name) {
        int n = 0;
        for (auto& p : manager().activePopups) n += p.get() == &popup(name) ? 1 : 0;
        return n;
    }
    // The returned callback keeps a reference to the record, so the record has to outlive the
    // popup's hold on the callback. It expects strings as out data; any_cast throws on another
    // type.
    Popup::PopupClosed recordInto(Closed& closed) {
        return [&closed](bool cancelled, const std::vector<std::any>& outData) {
            ++closed.calls;
            closed.cancelled = cancelled;
            // The data of an earlier call is dropped, so the record describes the latest close
            // alone.
            closed.outData.clear();
            for (const std::any& v : outData) closed.outData.push_back(std::any_cast<std::string>(v));
        };
    }
};

TEST_F(PopupTest, ShowingAndHidingWalkTheFourStatesUnderFadeAndZoom) {
    for (const char* name : {"Fader", "Zoomer"}) {
        SCOPED_TRACE(name);
        Popup& p = popup(name);
        EXPECT_EQ(p.state(), State::Hidden) << "initialised by the manager";
        EXPECT_FALSE(at(name).activeSelf());

        // The ids in the scene are lower case, while the objects' names are capitalised.
        manager().Show(name == std::string("Fader") ? "fader" : "zoomer");
        EXPECT_EQ(p.state(), State::Showing);
        EXPECT_TRUE(at(name).activeSelf());
        EXPECT_EQ(alpha(name), 0);
        EXPECT_EQ(openCount(name), 1);
        // Halfway through the 0.5 seconds the state has not changed yet; the second frame
        // completes the animation.
        frames(1);
        EXPECT_EQ(p.state(), State::Showing);
        frames(1);
        EXPECT_EQ(p.state(), State::Shown);
        EXPECT_EQ(alpha(name), 1);

        p.Hide(true);
        EXPECT_EQ(p.state(), State::Hidding);
        // The popup leaves the open list as soon as the hide begins, two frames before its object
        // is switched off.
        EXPECT_EQ(openCount(name), 0) << "fading out no longer counts as open";
        frames(1);
        EXPECT_EQ(p.state(), State::Hidding);
        EXPECT_TRUE(at(name).activeSelf());
        frames(1);
        EXPECT_EQ(p.state(), State::Hidden);
        EXPECT_EQ(alpha(name), 0);
        EXPECT_FALSE(at(name).activeSelf());
    }
    EXPECT_EQ(at("Zoomer/Panel").rect().localScale, (engine::Vec2{1, 1})) << "the zoom ran to full size";
}

TEST_F(PopupTest, ShowWorksOnlyFromHiddenAndHideDoesNothingWhileHiding) {
    // The second record is handed only to shows that must be refused, so any call to it means that
    // a refused show replaced the first callback.
    Closed closed, ignored;
    manager().Show("fader", {}, recordInto(closed));
    EXPECT_FALSE(popup("Fader").Show({}, recordInto(ignored))) << "showing";
    // Refused as well, and without adding a second entry to the open list.
    manager().Show("fader");
    EXPECT_EQ(openCount("Fader"), 1);
    frames(2);
    EXPECT_FALSE(popup("Fader").Show({}, recordInto(ignored))) << "shown";
    EXPECT_TRUE(popup("Fader").callback()) << "a refused show keeps the first callback";

    popup("Fader").Hide(false);
    // This hide asks for a cancelled close while the first one, not cancelled, is still fading.
    // The callback has already run, so the record keeps false.
    popup("Fader").Hide(true);
    EXPECT_EQ(closed.calls, 1);
    EXPECT_EQ(ignored.calls, 0);
    EXPECT_FALSE(popup("Fader").callback()) << "called once, then dropped";
    EXPECT_FALSE(closed.cancelled) << "the second hide changed nothing";
    EXPECT_FALSE(popup("Fader").Show({}, {})) << "hiding";
    // Two frames finish the fade and bring the popup back to Hidden, from where it can be shown
    // again.
    frames(2);
    EXPECT_TRUE(popup("Fader").Show({}, {}));
}

TEST_F(PopupTest, HidingWhileZoomingStopsTheZoomAndFadesOutFromFullOpacity) {
    manager().Show("zoomer");
    frames(1);
    // Remembered so that the checks below can tell a stopped zoom from one that ran on to 1 or
    // went back to 0.
    const engine::Vec2 halfway = at("Zoomer/Panel").rect().localScale;
    ASSERT_GT(halfway.x, 0);
    ASSERT_LT(halfway.x, 1);

    popup("Zoomer").Hide(true);
    // The zoom was only partly done, yet the fade-out starts from full opacity and not from some
    // value in between.
    EXPECT_EQ(alpha("Zoomer"), 1);
    frames(1);
    // After half of the time the eased progress is 1 - 0.5 * 0.5 * 0.5 = 0.875, which leaves 0.125
    // of the opacity. A linear fade would give 0.5 here.
    EXPECT_FLOAT_EQ(alpha("Zoomer"), 0.125f) << "ease out: 1 - 0.875 halfway";
    EXPECT_EQ(at("Zoomer/Panel").rect().localScale, halfway) << "the zoom stopped where it was";
    frames(1);
    EXPECT_EQ(popup("Zoomer").state(), State::Hidden);
    EXPECT_EQ(at("Zoomer/Panel").rect().localScale, halfway);
}

TEST_F(PopupTest, TheCallbackHearsOnceHowThePopupWasClosed) {
    struct Case {
        const char* name;
        void (*hide)(Popup&);
        bool cancelled;
        std::vector<std::string> outData;
    };
    // A plain cancel reports no data, explicit data arrives in its order, and an action arrives as
    // a single string in a close that is not cancelled.
    const Case cases[] = {
        {"cancelled", [](Popup& p) { p.Hide(true); }, true, {}},
        {"with data",
         [](Popup& p) {
             p.Hide(false, {std::any(std::string("a")), std::any(std::string("b"))});
         },
         false,
         {"a", "b"}},
        {"with an action", [](Popup& p) { p.HideWithAction("play"); }, false, {"play"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Closed closed;
        // The 7 is input for the showing. It must not turn up in the out data, where the cast to
        // string would throw.
        manager().Show("fader", {std::any(7)}, recordInto(closed));
        c.hide(popup("Fader"));
        EXPECT_EQ(closed.calls, 1);
        EXPECT_EQ(closed.cancelled, c.cancelled);
        EXPECT_EQ(closed.outData, c.outData);
        frames(2);
        // Shown directly on the popup with an empty callback. Had the previous one been kept, this
        // hide would raise the count to 2.
        popup("Fader").Show({}, {});
        popup("Fader").Hide(true);
        EXPECT_EQ(closed.calls, 1) << "a later showing without a callback calls nobody";
        frames(2);
    }
}

TEST_F(PopupTest, HidingClearsTheNoInternetFlagAndAnEarnedRewardOnlyForARewardPopup) {
    struct Case {
        const char* id;
        const char* name;
        bool rewardAfter;
    };
    // The no-internet flag is cleared by both popups. The reward flag survives the ordinary one
    // and is cleared only by the one marked isRewardGrantedPopUp.
    for (const Case& c : {Case{"fader", "Fader", true}, Case{"reward", "Reward", false}}) {
        SCOPED_TRACE(c.id);
        manager().Show(c.id);
        // Both flags are set after the popup is shown, so that the hide alone accounts for the
        // change.
        core::GameInfo::InternetYokPopUpAcik_boyama() = true;
        core::GameInfo::OdulHakedildi() = true;
        popup(c.name).Hide(true);
        EXPECT_FALSE(core::GameInfo::InternetYokPopUpAcik_boyama());
        EXPECT_EQ(core::GameInfo::OdulHakedildi(), c.rewardAfter);
        frames(2);
    }
}

TEST_F(PopupTest, TheManagerFindsTheFirstPopupOfAnIdAndLogsUnknownOnes) {
    manager().Show("fader");
    EXPECT_EQ(popup("Zoomer").state(), State::Hidden) << "the first entry of \"fader\" wins";
    // No entry in this scene has the id "settings", so the call logs an error and the open list
    // stays at one.
    manager().Show("settings");
    EXPECT_EQ(count(engine::log::Level::Error, "[PopupController] Popup with id settings does not exist"), 1);
    EXPECT_EQ(manager().activePopups.size(), 1u);
}

TEST_F(PopupTest, CloseActivePopupAnswersWhetherAPopupWasOpen) {
    EXPECT_FALSE(manager().CloseActivePopup());
    manager().Show("fader");
    manager().Show("reward");
    // The popup shown last is closed first. No frame runs between the calls: a closing popup
    // leaves the list at once, so the count goes 2, 1, 0 and the third call answers false.
    EXPECT_TRUE(manager().CloseActivePopup());
    EXPECT_EQ(popup("Reward").state(), State::Hidding) << "the top one";
    EXPECT_EQ(popup("Fader").state(), State::Showing);
    EXPECT_TRUE(manager().CloseActivePopup());
    EXPECT_FALSE(manager().CloseActivePopup());
}

TEST_F(PopupTest, TheRateUsOperationsAreBoundByNameAndFollowTheSharedAskRule) {
    load(R"({"name": "Rate", "components": [{"type": "framework.Popup"}]},
        {"name": "Managers", "components": [{"type": "framework.PopupManager",
            "popupInfos": [{"popupId": "rateus", "popup": {"ref": "Canvas/Rate"}}]}]})");
    frames(1);
    auto call = [&](const char* op) {
        // Looks the operation up by its registered name, so a method that was renamed or left
        // unregistered fails here. The assertion leaves only the lambda, and the test itself goes
        // on.
        const auto* bound = rt().registry().findMethod("framework.PopupManager", op);
        ASSERT_TRUE(bound) << op;
        (*bound)(manager());
    };
    call("PuanlamaPopUpGosterilsin");  // the first chance only counts
    EXPECT_TRUE(manager().activePopups.empty());
    EXPECT_EQ(core::GameInfo::ResimBitirmeAdedi(), 1);
    call("PuanlamaPopUpGosterilsin");  // the second shows "rateus"
    ASSERT_EQ(manager().activePopups.size(), 1u);
    EXPECT_EQ(manager().activePopups.front().get(), &popup("Rate"));
    EXPECT_EQ(core::GameInfo::rateUsCounter(), 4);

    // Without a connection the rating is not recorded. Once there is one, the same call sets both
    // the value in memory and the stored setting.
    core::GameInfo::internetVar() = false;
    call("PuanlamaYapildiKaydiOlustur");
    EXPECT_EQ(core::GameInfo::PuanlamaYapildiBilgisi(), 0);
    core::GameInfo::internetVar() = true;
    call("PuanlamaYapildiKaydiOlustur");
    EXPECT_EQ(core::GameInfo::PuanlamaYapildiBilgisi(), 1);
    EXPECT_EQ(rt().settings().getInt("DRU"), 1);
    call("PuanlamaPopUpGosterilsin");  // rated: no more counting
    EXPECT_EQ(core::GameInfo::ResimBitirmeAdedi(), 0);
}

TEST_F(PopupTest, AFailedSpendOpensTheCurrencysPopupWithItsSettingsAndTheHooksHearShowAndHide) {
    // The type has to be registered before the scene below refers to it by name.
    rt().registry().add<RecordingPopup>("test.RecordingPopup");
    load(R"({"name": "NotEnough", "components": [{"type": "test.RecordingPopup"}]},
        {"name": "Managers", "components": [
            {"type": "framework.PopupManager", "popupInfos": [{"popupId": "not_enough", "popup": {"ref": "Canvas/NotEnough"}}]},
            {"type": "framework.CurrencyManager", "currencyInfos": [{"id": "hints", "startingAmount": 0,
                "settings": {"showNotEnoughCurrencyPopup": true, "notEnoughCurrencyPopupId": "not_enough"}}]}]})");
    frames(1);
    // This local hides the fixture's popup() function for the rest of the test.
    auto& popup = get<RecordingPopup>("NotEnough");
    // The currency starts at 0, so spending 1 fails, and its settings name the popup to open.
    EXPECT_FALSE(get<Quillon::CurrencyManager>("Managers").TrySpend("hints", 1));
    EXPECT_EQ(popup.state(), State::Showing);
    EXPECT_EQ(manager().activePopups.size(), 1u);
    ASSERT_EQ(popup.shownWith.size(), 1u);
    // Given a pointer, any_cast returns null on a wrong type instead of throwing, which lets the
    // assertion report it.
    const auto* settings = std::any_cast<Quillon::CurrencyManager::Settings>(&popup.shownWith[0]);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->notEnoughCurrencyPopupId, "not_enough");

    EXPECT_TRUE(manager().CloseActivePopup());
    // Closing through the manager counts as a cancelled close, so the hook receives true.
    EXPECT_EQ(popup.hidings, std::vector<bool>{true});
    EXPECT_TRUE(manager().activePopups.empty()) << "the base hook took it off the open list";
}

TEST_F(PopupTest, TheSettingsPopupShowsTheSoundSwitchesAndFlipsThem) {
    load(R"({"name": "Settings", "components": [{"type": "framework.SettingsPopup",
            "musicToggle": {"ref": "Canvas/Settings/Music"}, "soundToggle": {"ref": "Canvas/Settings/Sound"}}],
         "children": [{"name": "Music", "components": [{"type": "framework.ToggleSlider"}]},
                      {"name": "Sound", "components": [{"type": "framework.ToggleSlider"}]}]},
        {"name": "Managers", "components": [{"type": "framework.SoundManager"},
            {"type": "framework.PopupManager", "popupInfos": [{"popupId": "settings", "popup": {"ref": "Canvas/Settings"}}]}]})");
    frames(1);
    auto& sounds = get<Quillon::SoundManager>("Managers");
    // Music is turned off before the popup opens, so the two switches must differ. Reading their
    // defaults instead of the sound manager's state would make them look alike.
    sounds.SetSoundTypeOnOff(Quillon::SoundType::Music, false);
    manager().Show("settings");
    frames(1);
    auto& music = get<Quillon::ToggleSlider>("Settings/Music");
    auto& sound = get<Quillon::ToggleSlider>("Settings/Sound");
    EXPECT_FALSE(music.IsOn());
    EXPECT_TRUE(sound.IsOn());
    EXPECT_FALSE(sounds.IsMusicOn()) << "setting the switches changed nothing";

    // Flipping a switch by Toggle and setting it by SetToggle both have to carry through to the
    // sound manager.
    music.Toggle();
    EXPECT_TRUE(sounds.IsMusicOn());
    sound.SetToggle(false, false);
    EXPECT_FALSE(sounds.IsSoundEffectsOn());
}
