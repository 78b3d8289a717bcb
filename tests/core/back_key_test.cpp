/*
 * Checks what the back key and the on-screen back button do, by loading small JSON scenes and
 * comparing recorded calls, popup flags and the current scene name. The fixture starts the
 * runtime, registers the recording types and writes the destination scenes; screen() then builds
 * and loads the screen that holds the button and its managers. Popup flags, connection state and
 * device type are shared state reached through core::GameInfo, which the tests set directly. The
 * last fixture loads the shipped scenes instead and asks the runtime who owns the key.
 */
#include "ads/internet_pop_up.h"
#include "core/geri_buton_manager.h"
#include "core/panel.h"
#include "core_fixture.h"
#include "soundtest/soundtest_fixture.h"

namespace {

// A popup manager that records how it was asked to open or close.
struct RecordingPanel : engine::Behaviour, core::Panel {
    // Nothing here clears the list, so calls add up over several key presses until the scene is
    // loaded again.
    std::vector<std::string> calls;
    void PanelAc() override { calls.push_back("open"); }
    void PanelKapat() override { calls.push_back("close"); }
};

// A stand-in for the go-to-game popup of the sound test, which the back key
// reaches only by its registered name: it records the operations called on it.
struct RecordingPopUp : engine::Behaviour {
    std::vector<std::string> calls;
};
// Deriving from RecordingPopUp lets callsOf() find this component by its base type. PanelKapat is
// a plain method, not an override of core::Panel, so it has to be registered by name in SetUp().
struct GoToGamePopUp : RecordingPopUp {
    void PanelKapat() { calls.push_back("close"); }
};

}  // namespace

class BackKeyTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        start();
        // The scene JSON names component types as text, so both recording types must be registered
        // before a scene that uses them is loaded.
        rt().registry().add<RecordingPanel>("RecordingPanel");
        rt().registry().add<GoToGamePopUp>("OyunaGecPopUp").method("PanelKapat", &GoToGamePopUp::PanelKapat);
        // Empty scenes are enough as destinations, because the tests check only the name of the
        // scene they end up in.
        writeScene("MainMod", R"({"objects": []})");
        writeScene("YeniAcilisEkran", R"({"objects": []})");
    }
    // Rewrites and reloads the scene "Screen" on each call, so every caller starts with fresh
    // recorders. With false the mainScreenObject key is left out altogether: screen(2, false)
    // gives the component just its type and "simdikiEkran": 2.
    void screen(int simdikiEkran, bool withMainScreenObject = true) {
        writeScene("Screen", std::string(R"({"objects": [
          {"name": "Main"},
          {"name": "Back", "components": [{"type": "GeriButonManager", "simdikiEkran": )") +
                                 std::to_string(simdikiEkran) +
                                 (withMainScreenObject ? R"(, "mainScreenObject": {"ref": "Main"})" : "") + R"(}]},
          {"name": "OyundanCikisManager", "components": [{"type": "RecordingPanel"}]},
          {"name": "InternetManager", "components": [{"type": "RecordingPanel"}],
           "children": [{"name": "Popup", "active": false,
                         "components": [{"type": "InternetPopUp", "kendisi": {"ref": "InternetManager/Popup"}}]}]},
          {"name": "OyunaGecManager", "components": [{"type": "RecordingPanel"}],
           "children": [{"name": "Holder",
                         "children": [{"name": "Popup", "components": [{"type": "OyunaGecPopUp"}]}]}]},
          {"name": "PuanlaManager", "components": [{"type": "RecordingPanel"}]}]})");
        loadScene("Screen");
        frames(1);
    }
    // What the manager object's Panel was asked, then what the popup found by name below it was asked.
    std::vector<std::string> callsOf(const std::string& name) {
        // The name must be a manager object from screen() that carries a RecordingPanel, since
        // both lookups are dereferenced directly.
        engine::Object* manager = rt().find(name);
        std::vector<std::string> calls = manager->getComponent<RecordingPanel>()->calls;
        // Panel calls come first and popup calls after them, whatever their order in time.
        // InternetManager holds a real InternetPopUp rather than a recording one, so only its
        // panel calls are listed.
        if (auto* popup = manager->getComponentInChildren<RecordingPopUp>(true))
            for (auto& c : popup->calls) calls.push_back("popup " + c);
        return calls;
    }
    using Calls = std::vector<std::string>;
};

TEST_F(BackKeyTest, PlayScreenClosesTheNoInternetPopupFirstThenGoesBackToTheList) {
    // What happens between the back that closed the popup and the next one.
    struct Case {
        const char* name;
        bool reopened;            // offline, the monitor opened the popup again
        bool connectionReturned;  // the connection was back for a frame before that
        int backsToLeave;         // further backs until the list
    };
    const Case cases[] = {
        {"nothing", false, false, 1},
        {"reopened by the monitor", true, false, 1},
        {"reopened after the connection came and went", true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::GameInfo::internetVar() = false;
        screen(2);
        // The connectivity monitor's popup, reached by its registered name below the manager object.
        engine::Object& popup = *rt().findIncludingInactive("InternetManager/Popup");
        auto* noInternet = popup.getComponent<ads::InternetPopUp>();
        // The scene declares this popup inactive, so the test opens it by hand and makes sure the
        // flag is up before pressing the key.
        noInternet->PanelAc();
        ASSERT_TRUE(core::GameInfo::InternetYokPopUpAcik());
        back();
        EXPECT_FALSE(core::GameInfo::InternetYokPopUpAcik());
        EXPECT_FALSE(popup.activeSelf());
        // The key closes the popup through its own component; the manager's panel must not be
        // asked.
        EXPECT_EQ(callsOf("InternetManager"), Calls{});
        EXPECT_EQ(sceneName(), "Screen");

        // A frame has to run while the connection is back, or code that looks at the state once
        // per frame would miss the change and this row would equal the previous one.
        if (c.connectionReturned) {
            core::GameInfo::internetVar() = true;
            frames(1);
            core::GameInfo::internetVar() = false;
        }
        if (c.reopened) noInternet->PanelAc();
        // Runs one time less than backsToLeave: not at all for 1, once for 2, where the extra back
        // closes the reopened popup and stays on the screen.
        for (int i = 1; i < c.backsToLeave; ++i) {
            back();
            EXPECT_EQ(sceneName(), "Screen") << "back " << i;
            EXPECT_FALSE(core::GameInfo::InternetYokPopUpAcik());
        }
        // In the second row the popup is open again at this point, yet the key leaves: within one
        // offline spell it holds the player back only once.
        back();
        EXPECT_EQ(sceneName(), "MainMod");
        EXPECT_FALSE(core::GameInfo::InternetYokPopUpAcik()) << "the popup went with its scene";
    }
}

TEST_F(BackKeyTest, TopScreenClosesTheOpenPopupOrAsksToLeave) {
    struct Case {
        bool* flag;
        const char* manager;
        Calls expected;
    };
    screen(1);
    // The rows share one loaded scene, so their order matters. The last three use the same manager
    // and its list grows from one close to two, then gains the "open" of the row without a flag,
    // where no popup is up and the key asks to leave.
    const Case cases[] = {
        {&core::GameInfo::OyunaGecPopUpAcik(), "OyunaGecManager", {"popup close"}},
        {&core::GameInfo::PuanlaPopUpAcik(), "PuanlaManager", {"close"}},
        {&core::GameInfo::OyundanCikisPopUpAcikInternetli(), "OyundanCikisManager", {"close"}},
        {&core::GameInfo::OyundanCikisPopUpAcikInternetsiz(), "OyundanCikisManager", {"close", "close"}},
        {nullptr, "OyundanCikisManager", {"close", "close", "open"}},
    };
    for (auto& c : cases) {
        // Exactly one flag is up per press. The recorders do not lower it themselves, so the test
        // does, or the next row would run with two popups marked open.
        if (c.flag) *c.flag = true;
        back();
        if (c.flag) *c.flag = false;
        EXPECT_EQ(callsOf(c.manager), c.expected) << c.manager;
    }
    EXPECT_EQ(sceneName(), "Screen");
}

TEST_F(BackKeyTest, WithoutMainScreenObjectTheKeyIsIgnoredButTheOnScreenButtonWorks) {
    screen(2, false);
    back();
    EXPECT_EQ(sceneName(), "Screen");
    // The click handler is called directly on the same scene, which shows that only the key path
    // depends on mainScreenObject.
    rt().find("Back")->getComponent<core::GeriButonManager>()->GeriButonClick();
    frames(1);
    EXPECT_EQ(sceneName(), "MainMod");
}

TEST_F(BackKeyTest, OnScreenButtonAsksToLeaveOnATopScreenAndGoesBackElsewhere) {
    screen(1);
    engine::PointerEventData click;
    rt().find("Back")->getComponent<core::GeriButonManager>()->GeriButonClick(click);
    // Checked before another frame runs, so the click itself must have opened the panel.
    EXPECT_EQ(callsOf("OyundanCikisManager"), Calls{"open"});
    screen(2);
    rt().find("Back")->getComponent<core::GeriButonManager>()->GeriButonClick(click);
    frames(1);
    EXPECT_EQ(sceneName(), "MainMod");
}

TEST_F(BackKeyTest, OnlyAndroidDevicesHandleTheKey) {
    screen(2);
    // The device type changes after the scene has loaded and run a frame, so the component has to
    // notice it later than its start-up and then disable itself.
    core::GameInfo::CihazTipi() = "ios";
    back();
    EXPECT_EQ(sceneName(), "Screen");
    EXPECT_FALSE(rt().find("Back")->getComponent<core::GeriButonManager>()->enabled());
}

TEST_F(BackKeyTest, ListBackKeyGoesHomeOnAndroidOnly) {
    writeScene("List", R"({"objects": [{"name": "B", "components": [{"type": "BackToNewMain"}]}]})");
    loadScene("List");
    back();
    EXPECT_EQ(sceneName(), "YeniAcilisEkran");
    // Starts the runtime again as an iPhone player and loads the same list scene, where the key
    // must now change nothing.
    start(coretest::kDefaultNow, 1080, 1920, "IPhonePlayer");
    writeScene("List", R"({"objects": [{"name": "B", "components": [{"type": "BackToNewMain"}]}]})");
    loadScene("List");
    back();
    EXPECT_EQ(sceneName(), "List");
}

// The shipped scenes of the sound test: one back-key owner each, and on the
// home screen it is the coloring-book button, although the sound-test button
// comes first.
class ShippedScenesBackKey : public soundtesttest::SoundTestRuntime {};

TEST_F(ShippedScenesBackKey, EachSceneHasItsOneOwner) {
    startApp();
    struct Case {
        const char* scene;
        const char* path;
        const char* type;
    };
    const Case cases[] = {
        {"YeniAcilisEkran", "Canvas/BoyamaButon", "YeniAcilisEkranGecisButon"},
        {"MainMod", "Managers", "BackToNewMain"},
        {"PlayMod", "Managers", "GeriButonManager"},
    };
    for (auto& c : cases) {
        loadScene(c.scene);
        // The cast gives null both when there is no owner and when the owner is not a Behaviour;
        // the assertion stops the test before the pointer is used.
        auto* owner = dynamic_cast<engine::Behaviour*>(rt().backKeyOwner());
        ASSERT_NE(owner, nullptr) << c.scene;
        EXPECT_EQ(owner->typeName(), c.type) << c.scene;
        EXPECT_EQ(owner->object().path(), c.path) << c.scene;
    }
    // Looks through the log gathered over all three scene loads, so a message about the back-key
    // owner in any of them fails the test.
    for (auto& line : logLines) EXPECT_EQ(line.find("back-key owner"), std::string::npos) << line;
}
