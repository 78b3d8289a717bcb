// The coloring book's screens: start-up, forward and back switches with their
// slides, the back stack, home, unknown ids, the back key with and without
// open popups, scene-bound calls and the back arrow.
#include "framework/screens/screen_manager.h"

#include "engine/ui/controls/button.h"
#include "framework/popups/popup_manager.h"
#include "framework/ui_scene_fixture.h"

using Quillon::Popup;
using Quillon::PopupManager;
using Quillon::Screen;
using Quillon::ScreenManager;
using Strings = std::vector<std::string>;

namespace {

// Builds the JSON of a full-size screen that swipes both in and out in 0.5 seconds. The callers
// join several of these with commas into one list of scene objects.
std::string slidingScreen(const std::string& name, const std::string& id) {
    return R"({"name": ")" + name +
           R"(", "rect": {"stretch": true}, "components": [{"type": "framework.Screen", "id": ")" + id + R"(",
        "showTransition": {"animate": true, "animationType": "Swipe", "animationDuration": 0.5},
        "hideTransition": {"animate": true, "animationType": "Swipe", "animationDuration": 0.5}}]})";
}

// Holds one screen per kind of transition: Main and Game swipe, Library names no animation type
// and so fades, and Plain has no transition and switches at once. The two popups differ in whether
// the back key may close them, and Entry starts inactive so that the MyWorks list begins with
// nothing to show.
const std::string kScene = slidingScreen("Main", "main") + "," + slidingScreen("Game", "game") + "," + R"(
    {"name": "Library", "rect": {"stretch": true}, "components": [{"type": "framework.Screen", "id": "library",
        "showTransition": {"animate": true, "animationDuration": 0.5},
        "hideTransition": {"animate": true, "animationDuration": 0.5}}]},
    {"name": "Plain", "rect": {"stretch": true}, "components": [{"type": "framework.Screen", "id": "plain"}]},
    {"name": "MyWorks", "children": [{"name": "Entry", "active": false}]},
    {"name": "MyWorksButton"},
    {"name": "Refuses", "components": [{"type": "framework.Popup", "canAndroidBackClosePopup": false}]},
    {"name": "Closes", "components": [{"type": "framework.Popup", "animDuration": 0.25}]},
    {"name": "Back", "components": [{"type": "Image"}, {"type": "Button"}, {"type": "framework.ScreenBackButton"}]},
    {"name": "GoToGame", "components": [{"type": "Button", "onClick": [
        {"ref": "Canvas/Managers", "component": "framework.ScreenManager", "method": "Show", "argument": "game"}]}]},
    {"name": "Managers", "components": [
        {"type": "framework.ScreenManager", "screens": [{"ref": "Canvas/Main"}, {"ref": "Canvas/Game"},
            {"ref": "Canvas/Library"}, {"ref": "Canvas/Plain"}],
         "MyWorksListContainer": {"ref": "Canvas/MyWorks"}, "MyWorksButton": {"ref": "Canvas/MyWorksButton"}},
        {"type": "framework.PopupManager", "popupInfos": [{"popupId": "refuses", "popup": {"ref": "Canvas/Refuses"}},
            {"popupId": "closes", "popup": {"ref": "Canvas/Closes"}}]}]}
)";

}  // namespace

class ScreenManagerTest : public fwtest::UiSceneTest {
protected:
    void SetUp() override {
        UiSceneTest::SetUp();
        // The back key on the home screen leaves for this scene, so it has to exist before a test
        // presses the key there. An empty one is enough, since only its name is checked.
        writeResource("scenes/YeniAcilisEkran.json", R"({"objects": []})");
        start();
    }
    // Loads the scene afresh, so table-driven tests call it again to begin each case on home with
    // an empty back stack. It subscribes only after the first frame, which keeps whatever the
    // start-up announces out of events. It does not clear events itself.
    void start() {
        load(kScene);
        frames(1);  // the manager starts
        switching_ = manager().OnSwitchingScreens.subscribe(
            [this](const std::string& from, const std::string& to) { events.push_back(from + ">" + to); });
        showing_ = manager().OnShowingScreen.subscribe(
            [this](const std::string& id) { events.push_back("show " + id); });
    }
    ScreenManager& manager() { return get<ScreenManager>("Managers"); }
    PopupManager& popups() { return get<PopupManager>("Managers"); }
    engine::CanvasGroup& group(const std::string& name) { return get<engine::CanvasGroup>(name); }
    // A swipe moves the anchored x position: 0 is in place, plus the width is off to the right and
    // minus the width off to the left.
    float x(const std::string& name) { return at(name).rect().anchoredPosition.x; }
    // Visible and taking input, or transparent and letting it through.
    void expectVisible(const std::string& name, bool visible) {
        SCOPED_TRACE(name);
        engine::CanvasGroup& g = group(name);
        // Checks all three fields because transparency alone does not stop input: a hidden screen
        // that still blocked raycasts would swallow taps meant for the one being shown.
        EXPECT_EQ(g.alpha, visible ? 1.f : 0.f);
        EXPECT_EQ(g.interactable, visible);
        EXPECT_EQ(g.blocksRaycasts, visible);
    }
    // Each value differs from what a reset leaves: true against false, 5 and 3 against 0, and 14
    // against 100. A reset that forgets one of them is therefore noticed.
    void setAdPacing() {
        core::GameInfo::levelCompleted() = true;
        core::GameInfo::FinishedColorCounter() = 5;
        core::GameInfo::LastFinishedControl() = 3;
        core::GameInfo::AdBreakColorModNumber() = 14;
    }
    void expectAdPacingReset() {
        EXPECT_FALSE(core::GameInfo::levelCompleted());
        EXPECT_EQ(core::GameInfo::FinishedColorCounter(), 0);
        EXPECT_EQ(core::GameInfo::LastFinishedControl(), 0);
        EXPECT_EQ(core::GameInfo::AdBreakColorModNumber(), 100);
    }
    // Switches forward and lets the slides finish.
    void show(const std::string& id) {
        manager().Show(id);
        // Two frames cover the 0.5 second transitions, as one frame brings them exactly halfway.
        frames(2);
    }

    // Both notifications go into one list, so a test can check their order as well: a switch is
    // recorded as "from>to", followed by "show id".
    Strings events;

private:
    // Kept as members so the subscriptions last for the whole test; start() replaces them when it
    // loads the scene again.
    platform::Subscription switching_, showing_;
};

TEST_F(ScreenManagerTest, StartUpShowsHomeAtOnceAndHidesEveryOtherScreenWithAnEmptyStack) {
    frames(2);  // the immediate slides have run out
    EXPECT_EQ(manager().CurrentScreenId(), "main");
    EXPECT_TRUE(manager().backStack().empty());
    expectVisible("Main", true);
    EXPECT_EQ(x("Main"), 0);
    for (const char* other : {"Game", "Library", "Plain"}) {
        expectVisible(other, false);
        // A hidden screen's object stays active and is hidden through its canvas group alone, so
        // activeSelf() does not tell which screen is showing.
        EXPECT_TRUE(at(other).activeSelf()) << other;
    }
}

TEST_F(ScreenManagerTest, ForwardSlidesInFromTheRightAndTheBackKeyReturnsWithTheMirrorSlide) {
    const float w = 1080;
    manager().Show("game");
    EXPECT_EQ(manager().backStack(), Strings{"main"});
    EXPECT_EQ(events, (Strings{"main>game", "show game"}));
    // The incoming screen is placed at the right edge by Show itself, before any frame runs. With
    // a width of 1080 it then goes 1080, 540, 0 while home goes 0, -540, -1080.
    EXPECT_EQ(x("Game"), w);
    EXPECT_EQ(x("Main"), 0);
    frames(1);
    EXPECT_EQ(x("Game"), w / 2);
    EXPECT_EQ(x("Main"), -w / 2);
    frames(1);
    EXPECT_EQ(x("Game"), 0);
    EXPECT_EQ(x("Main"), -w);
    expectVisible("Main", false);
    expectVisible("Game", true);

    // Drops the forward switch so that the next check sees only what the back key caused.
    events.clear();
    backKey();
    EXPECT_EQ(manager().CurrentScreenId(), "main");
    EXPECT_TRUE(manager().backStack().empty());
    EXPECT_EQ(events, (Strings{"game>main", "show main"}));
    EXPECT_EQ(x("Main"), -w) << "back: home comes in from the left";
    EXPECT_EQ(x("Game"), 0);
    frames(1);
    EXPECT_EQ(x("Main"), -w / 2);
    EXPECT_EQ(x("Game"), w / 2) << "and the game screen leaves to the right";
    frames(1);
    EXPECT_EQ(x("Main"), 0);
    EXPECT_EQ(x("Game"), w);
    expectVisible("Main", true);
    expectVisible("Game", false);
}

TEST_F(ScreenManagerTest, FadeAndPlainScreensShowAndHide) {
    manager().Show("library");
    // The alpha then follows the same two frames as a swipe: 0, 0.5, 1. Show has to set the 0
    // itself, or the screen would flash at its old alpha first.
    EXPECT_EQ(group("Library").alpha, 0) << "a fade in starts transparent";
    frames(1);
    EXPECT_EQ(group("Library").alpha, 0.5f);
    frames(1);
    expectVisible("Library", true);

    show("plain");
    expectVisible("Plain", true);
    expectVisible("Library", false);
    // Plain is checked before a frame runs, while Library needs two frames to fade back in: each
    // screen leaves or enters by its own transition, not by that of its partner.
    manager().Back();
    expectVisible("Plain", false);  // no animation: at once
    frames(2);
    expectVisible("Library", true);
}

// Showing the current id must not count as a switch; otherwise home would land on its own back
// stack and the next back key would lead from home to home.
TEST_F(ScreenManagerTest, ShowingTheCurrentScreenDoesNothing) {
    manager().Show("main");
    frames(2);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(manager().backStack().empty());
    expectVisible("Main", true);
    EXPECT_EQ(x("Main"), 0);
}

// From plain, with main, game and library on the stack, BackTo("game") drops library, takes game
// off as the new current screen and leaves main. BackTo("main") empties the stack, and an id that
// is not there ends the same way, on home.
TEST_F(ScreenManagerTest, BackToDropsTheIdsAboveItsTargetOrGoesHomeWhenItIsNotOnTheStack) {
    struct Case {
        const char* target;
        const char* current;
        Strings stack;
    };
    for (const Case& c : {Case{"game", "game", {"main"}}, Case{"main", "main", {}}, Case{"nowhere", "main", {}}}) {
        SCOPED_TRACE(c.target);
        // Every case needs the full stack again, because the BackTo before it has already taken it
        // apart.
        start();
        show("game");
        show("library");
        show("plain");
        ASSERT_EQ(manager().backStack(), (Strings{"main", "game", "library"}));
        manager().BackTo(c.target);
        frames(2);
        EXPECT_EQ(manager().CurrentScreenId(), c.current);
        EXPECT_EQ(manager().backStack(), c.stack);
        expectVisible("Plain", false);
    }
}

TEST_F(ScreenManagerTest, HomeAndBackResetAdPacingAndHomeWhileHomeChangesNothingElse) {
    show("game");
    // Show always goes forward, even to home, so game is pushed and the stack keeps main and game
    // while main is current. Home would have emptied the stack instead.
    show("main");  // home again, with both ids on the stack
    ASSERT_EQ(manager().backStack(), (Strings{"main", "game"}));
    events.clear();
    setAdPacing();
    manager().Home();  // left as it is while already home
    expectAdPacingReset();
    EXPECT_EQ(manager().backStack(), (Strings{"main", "game"}));
    EXPECT_TRUE(events.empty());

    // Clears the stack left over from above even though home is already current, which gives the
    // next part an empty start.
    manager().BackTo("nowhere");  // empties the stack on the way home
    ASSERT_TRUE(manager().backStack().empty());
    frames(2);
    show("game");
    show("library");
    setAdPacing();
    manager().Home();
    expectAdPacingReset();
    EXPECT_TRUE(manager().backStack().empty());
    EXPECT_EQ(manager().CurrentScreenId(), "main");

    // Back with nothing to go back to still resets first.
    setAdPacing();
    // The reset comes before the check for an empty stack, so the values are cleared even though
    // the call ends in a warning and no switch.
    manager().Back();
    expectAdPacingReset();
    EXPECT_EQ(
        count(engine::log::Level::Warning, "[ScreenController] There is no screen on the back stack to go back to."),
        1);
    EXPECT_EQ(manager().CurrentScreenId(), "main");
}

// Both layers report the id, the transition controller first. The lookup has to fail before
// anything is pushed or announced, so the stack and events stay empty and the user remains on a
// working screen.
TEST_F(ScreenManagerTest, AnUnknownIdLogsTwoErrorsAndKeepsTheCurrentScreen) {
    manager().Show("settings");
    EXPECT_EQ(lines(engine::log::Level::Error),
              (Strings{"[ScreenTransitionController] No Screen exists with the id settings",
                       "[ScreenController] Could not find screen with the given screenId: settings"}));
    EXPECT_EQ(manager().CurrentScreenId(), "main");
    EXPECT_TRUE(manager().backStack().empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(ScreenManagerTest, BackKeyClosesTheTopPopupElseLeavesFromHomeElseGoesBack) {
    struct Case {
        const char* name;
        const char* screen;  // shown first
        Strings popupsOpen;  // opened in this order
        const char* sceneAfter;
        const char* screenAfter;
        Strings popupsOpenAfter;
    };
    // The popup opened last is the top one and the only one asked. When it refuses, the key is
    // used up all the same: the popup below stays open and the screen does not go back.
    const Case cases[] = {
        {"home, nothing open", "main", {}, "YeniAcilisEkran", "", {}},
        {"game, nothing open", "game", {}, "Test", "main", {}},
        {"top popup closes", "game", {"refuses", "closes"}, "Test", "game", {"refuses"}},
        {"top popup refuses", "main", {"closes", "refuses"}, "Test", "main", {"closes", "refuses"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        // Home is already current after start(), so only the other screens need a switch.
        if (std::string(c.screen) != "main") show(c.screen);
        for (const std::string& id : c.popupsOpen) popups().Show(id);
        const Strings stackBefore = manager().backStack();
        backKey();
        ASSERT_EQ(rt().activeScene()->name(), c.sceneAfter);
        // Leaving from home replaced the scene and its managers with it, so the remaining checks
        // have nothing to look at. The empty screenAfter in that case is never read.
        if (std::string(c.sceneAfter) != "Test") continue;
        EXPECT_EQ(manager().CurrentScreenId(), c.screenAfter);
        Strings open;
        // Turns the open popups back into ids by object name, in stack order; the scene has just
        // these two.
        for (auto& p : popups().activePopups) open.push_back(p->object().name() == "Refuses" ? "refuses" : "closes");
        EXPECT_EQ(open, c.popupsOpenAfter);
        if (!c.popupsOpen.empty()) {
            EXPECT_EQ(manager().backStack(), stackBefore) << "a popup took the key";
        }
    }
}

TEST_F(ScreenManagerTest, SceneCallsSwitchByIdAndTheBackArrowFollowsTheHomeScreen) {
    EXPECT_EQ(group("Back").alpha, 0) << "home first: the arrow starts hidden";
    // Runs the calls the scene JSON lists for the button, which proves that the method name and
    // its argument "game" were bound to the manager on load.
    engine::invokeAll(get<engine::Button>("GoToGame").onClickCalls);
    EXPECT_EQ(manager().CurrentScreenId(), "game");
    frames(2);
    EXPECT_EQ(group("Back").alpha, 1) << "faded in on leaving home";
    show("library");
    EXPECT_EQ(group("Back").alpha, 1) << "a switch between two other screens leaves it";

    // The arrow takes the same path as Back, so library gives way to game, the screen below it on
    // the stack.
    get<engine::Button>("Back").onClick.notify();
    EXPECT_EQ(manager().CurrentScreenId(), "game");
    manager().Home();
    frames(2);
    EXPECT_EQ(group("Back").alpha, 0) << "faded out on reaching home";

    // A call with an argument needs an operation that takes a text.
    writeResource("scenes/Bad.json", R"({"objects": [{"name": "M", "components": [{"type": "framework.ScreenManager"},
        {"type": "Button", "onClick": [{"ref": "M", "method": "Back", "argument": "game"}]}]}]})");
    std::string error;
    // The mismatch is caught while the scene loads and the message names the call, rather than a
    // button failing later when somebody presses it.
    EXPECT_FALSE(rt().loadSceneNow("Bad", error));
    EXPECT_NE(error.find("call 'Back'"), std::string::npos) << error;
}

TEST_F(ScreenManagerTest, TheHiddenBackArrowOnHomeTakesNoTapsAndTheShownOneGoesBack) {
    auto tapArrow = [this] {
        pointer(platform::WindowEvent::Type::PointerDown, 0, 0);
        pointer(platform::WindowEvent::Type::PointerUp, 0, 0);
    };
    frames(2);
    setAdPacing();
    tapArrow();
    // Back resets these values even with an empty stack, so the untouched 5 and 14 show that the
    // hidden arrow never received the tap.
    EXPECT_EQ(core::GameInfo::FinishedColorCounter(), 5) << "a tap on the invisible arrow reached it";
    EXPECT_EQ(core::GameInfo::AdBreakColorModNumber(), 14);
    EXPECT_EQ(count(engine::log::Level::Warning, "no screen on the back stack"), 0);

    show("game");
    // The same tap at the same point now goes back to main, which also proves that the first tap
    // was aimed at the arrow and did not simply miss it.
    tapArrow();
    EXPECT_EQ(manager().CurrentScreenId(), "main");
    expectAdPacingReset();
}

TEST_F(ScreenManagerTest, TheMyWorksButtonShowsWhileTheListHasAnActiveEntry) {
    show("game");
    EXPECT_FALSE(at("MyWorksButton").activeSelf());
    // The entry becomes active while another screen is showing, and the button is checked again
    // after the return to home.
    at("MyWorks/Entry").setActive(true);
    manager().Back();
    EXPECT_TRUE(at("MyWorksButton").activeSelf());
}
