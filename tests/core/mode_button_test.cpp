// The opening screen's mode buttons: which scene each loads, and the
// coloring button's back-key rule for the exit popup.
#include "core/core_fixture.h"
#include "core/panel.h"
#include "engine/behaviour.h"
#include "engine/object.h"
#include "engine/ui/controls/button.h"

namespace {

using core::GameInfo;
using coretest::CoreTest;

// Takes the place of the exit popup and counts how often it is asked to open. The scene loader
// creates the instance, so the count is static and tests can read it without finding the object.
class CountingPanel : public engine::Behaviour, public core::Panel {
public:
    static inline int opened = 0;
    void PanelAc() override { ++opened; }
    void PanelKapat() override {}
};

class ModeButtons : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The static count outlives each test, so without this reset one test's openings would
        // show up in the next.
        CountingPanel::opened = 0;
        writeScene("Home", R"({"objects": [
          {"name": "SoundTest", "components": [{"type": "Button"}, {"type": "YeniAcilisEkranGecisButon", "butonTuru": 2}]},
          {"name": "Coloring", "components": [{"type": "Button"}, {"type": "YeniAcilisEkranGecisButon", "butonTuru": 1}]},
          {"name": "Other", "components": [{"type": "Button"}, {"type": "YeniAcilisEkranGecisButon", "butonTuru": 3}]},
          {"name": "OyundanCikisManager", "components": [{"type": "CountingPanel"}]}]})");
        writeScene("HomeWithoutExit", R"({"objects": [
          {"name": "Coloring", "components": [{"type": "Button"}, {"type": "YeniAcilisEkranGecisButon", "butonTuru": 1}]}]})");
        writeScene("MainMod", R"({"objects": [{"name": "List"}]})");
        writeScene("Main", R"({"objects": [{"name": "Book"}]})");
        start();
        // The type must be known before a test loads "Home", which names it. Registering needs the
        // runtime that start() sets up, hence this place, after the scene text has been written.
        rt().registry().add<CountingPanel>("CountingPanel");
    }
    // Fires the button's click event directly, with no pointer input, then runs a frame so that a
    // requested scene change can take effect.
    void click(const char* name) {
        rt().find(name)->getComponent<engine::Button>()->onClick.notify();
        frames(1);
    }
    // Press and release each get a frame of their own, so one call is a complete key stroke
    // lasting two frames.
    void backKey() {
        rt().injectEvent({platform::WindowEvent::Type::BackKeyDown});
        frames(1);
        rt().injectEvent({platform::WindowEvent::Type::BackKeyUp});
        frames(1);
    }
};

TEST_F(ModeButtons, EachButtonLoadsItsMode) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"SoundTest", "MainMod"}, {"Coloring", "Main"}, {"Other", "Home"}};
    // "Home" is loaded anew for each case because the previous click may have left it. Type 3 is
    // expected to stay there: its click changes no scene.
    for (auto& [button, scene] : cases) {
        loadScene("Home");
        frames(1);
        click(button);
        EXPECT_EQ(sceneName(), scene) << button;
    }
}

TEST_F(ModeButtons, StartingKeepsTheScreenAwake) {
    loadScene("Home");
    frames(1);
    EXPECT_EQ(rt().sleepTimeout(), -1);
}

TEST_F(ModeButtons, BackKeyOpensTheExitPopupOnceUnlessOneIsOpen) {
    loadScene("Home");
    frames(1);
    backKey();
    EXPECT_EQ(CountingPanel::opened, 1) << "only the coloring button listens";
    // The two flags are raised one at a time, the first being cleared before the second is set, so
    // each must block the popup by itself. The count stays at the 1 from the first key stroke.
    GameInfo::OyundanCikisPopUpAcikInternetsiz() = true;
    backKey();
    GameInfo::OyundanCikisPopUpAcikInternetsiz() = false;
    GameInfo::OyundanCikisPopUpAcikInternetli() = true;
    backKey();
    EXPECT_EQ(CountingPanel::opened, 1);
}

TEST_F(ModeButtons, BackKeyWithoutTheExitManagerDoesNothing) {
    loadScene("HomeWithoutExit");
    frames(1);
    // The coloring button still hears the key here, but there is no OyundanCikisManager to find,
    // so the scene must simply carry on.
    backKey();
    EXPECT_EQ(sceneName(), "HomeWithoutExit");
    EXPECT_EQ(CountingPanel::opened, 0);
}

}  // namespace
