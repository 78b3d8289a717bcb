// The settings popup: opening and closing through its manager, the flip
// semantics of the two switches and what they store, the screen's music
// following the music switch, and the start log.
#include "popups/settings_pop_up.h"
#include "core/core_fixture.h"
#include "engine/audio/audio_source.h"
#include "popups/popup_components.h"
#include "popups/settings_manager.h"
#include "soundtest/soundtest_components.h"

namespace {

using core::GameInfo;
using popups::SettingsManager;
using popups::SettingsPopUp;

// The popup starts inactive and names itself as its root through "kendisi". The four switch
// objects lie outside it, so hiding the popup does not touch what shown() reads for them.
constexpr const char* kScreen = R"({"objects": [
  {"name": "Player", "components": [{"type": "AudioSource", "clip": "0_Sounds/Music/3"}]},
  {"name": "Managers", "components": [
    {"type": "SettingsManager", "settingsPopUp": {"ref": "Popup", "component": "SettingsPopUp"}},
    {"type": "MusicScript", "theManager": {"ref": "Player"}}]},
  {"name": "MusicOn"}, {"name": "MusicOff"}, {"name": "LongOn"}, {"name": "LongOff"},
  {"name": "Popup", "active": false, "components": [{"type": "SettingsPopUp",
    "kendisi": {"ref": "Popup"}, "settingsPopUpPanel": {"ref": "Popup/Panel"},
    "musicOn": {"ref": "MusicOn"}, "musicOf": {"ref": "MusicOff"},
    "longSoundOn": {"ref": "LongOn"}, "longSoundOf": {"ref": "LongOff"},
    "musicScript": {"ref": "Managers", "component": "MusicScript"}}],
   "children": [{"name": "Panel"}]}]})";

class SettingsPopup : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        writeScene("Screen", kScreen);
        // This popup has no root, switch objects or music script, so its methods must cope with
        // every reference being absent.
        writeScene("NoRoot", R"({"objects": [{"name": "Popup", "components": [{"type": "SettingsPopUp"}]}]})");
    }
    // Each call starts the app again, so a test may call it once per case. The stored values and
    // their mirrors are set before the scene loads, because the music script acts on the switch as
    // the screen starts.
    void open(int storedMusic, int storedLongSound, const char* scene = "Screen") {
        start();
        soundtest::registerSoundtestComponents(rt());
        popups::registerPopupComponents(rt());
        settings().setInt("DMS", storedMusic);
        settings().setInt("DLS", storedLongSound);
        settings().save();
        GameInfo::MusicOpenCloseBilgisi() = storedMusic;  // the mirrors, as initialisation reads them
        GameInfo::LongSoundOpenCloseBilgisi() = storedLongSound;
        loadScene(scene);
        frames(1);
    }
    SettingsPopUp& popup() { return *rt().findIncludingInactive("Popup")->getComponent<SettingsPopUp>(); }
    SettingsManager& manager() { return *rt().find("Managers")->getComponent<SettingsManager>(); }
    engine::AudioSource& player() { return *rt().find("Player")->getComponent<engine::AudioSource>(); }
    // This reads the object's own active flag and also finds hidden objects, but it needs a name
    // that exists in the scene.
    bool shown(const char* name) { return rt().findIncludingInactive(name)->activeSelf(); }
    int stored(const char* key) { return settings().getInt(key); }
};

TEST_F(SettingsPopup, OpensAndClosesOnceThroughItsManager) {
    open(1, 2);
    EXPECT_FALSE(GameInfo::SettingsPopUpAcik());
    manager().PanelAc();
    EXPECT_TRUE(shown("Popup"));
    EXPECT_TRUE(GameInfo::SettingsPopUpAcik());
    // The popup was inactive until now, so its start log can only appear once a frame has run
    // after opening.
    frames(1);
    EXPECT_EQ(loggedCount("SettingsPopUp-Start targetFrameRate:" + std::to_string(rt().time().targetFrameRate)), 1);

    // Opening an open popup changes nothing, even when its root was hidden behind its back.
    rt().findIncludingInactive("Popup")->setActive(false);
    // The open flag is still set, so this call must return before it touches the root; if it
    // acted, the hidden popup would be visible again.
    manager().PanelAc();
    EXPECT_FALSE(shown("Popup"));
    EXPECT_TRUE(GameInfo::SettingsPopUpAcik());

    manager().PanelKapat();
    EXPECT_FALSE(GameInfo::SettingsPopUpAcik());
    // The root is shown by hand while the flag says closed. A second close that did any work would
    // hide it.
    rt().findIncludingInactive("Popup")->setActive(true);
    manager().PanelKapat();  // closing a closed one changes nothing
    EXPECT_TRUE(shown("Popup"));
    EXPECT_FALSE(GameInfo::SettingsPopUpAcik());
}

TEST_F(SettingsPopup, WithoutARootOpenAndCloseDoNothing) {
    open(1, 2, "NoRoot");
    popup().PanelAc();
    EXPECT_FALSE(GameInfo::SettingsPopUpAcik());
    // Opening without a root leaves the flag false, so it is set by hand to show that closing
    // leaves it alone as well.
    GameInfo::SettingsPopUpAcik() = true;
    popup().PanelKapat();
    EXPECT_TRUE(GameInfo::SettingsPopUpAcik());
    // The switches still flip and store the values.
    popup().musicKapat();
    EXPECT_EQ(stored("DMS"), 2);
}

TEST_F(SettingsPopup, MusicSwitchFlipsTheStoredValueAndFollowsWithTheMusic) {
    open(1, 2);
    EXPECT_TRUE(player().isPlaying()) << "the screen's music follows the stored switch";
    // The switch starts at 1, which is on, and flips to 2. The music is paused rather than
    // stopped, and the call below sets it playing again from 2 back to 1.
    popup().musicKapat();
    EXPECT_EQ(stored("DMS"), 2);
    EXPECT_FALSE(shown("MusicOn"));
    EXPECT_TRUE(shown("MusicOff"));
    EXPECT_TRUE(player().isPaused());
    EXPECT_TRUE(logged("Music Açık-Kapalı:2"));

    popup().musicAc();
    EXPECT_EQ(stored("DMS"), 1);
    EXPECT_TRUE(shown("MusicOn"));
    EXPECT_FALSE(shown("MusicOff"));
    EXPECT_TRUE(player().isPlaying());
}

TEST_F(SettingsPopup, LongSoundSwitchFlipsTheStoredValue) {
    struct Case {
        int stored;
        const char* action;
        int storedAfter;
        bool onShown;
    };
    // The stored value flips whichever action is called: 1 becomes 2, while 0 and 2 become 1. The
    // visible object follows the action instead, so "kapat" shows the off object in the last row
    // too, where 1 turns into 2.
    const Case cases[] = {
        {0, "kapat", 1, false},  // 0 counts as on: switching off stores 1
        {2, "kapat", 1, false},
        {1, "ac", 2, true},
        {1, "kapat", 2, false},  // offered from the wrong state it still flips
    };
    for (const auto& c : cases) {
        // Reopening gives each case new switch objects and its own stored value, so no row depends
        // on the one before.
        open(1, c.stored);
        if (std::string(c.action) == "ac") popup().longSoundAc();
        else popup().longSoundKapat();
        EXPECT_EQ(stored("DLS"), c.storedAfter) << c.stored << " " << c.action;
        EXPECT_EQ(GameInfo::LongSoundOpenCloseBilgisi(), c.storedAfter);
        EXPECT_EQ(shown("LongOn"), c.onShown);
        EXPECT_EQ(shown("LongOff"), !c.onShown);
    }
    EXPECT_TRUE(logged("Long Sound Acikk-Kapali:1"));
}

TEST_F(SettingsPopup, SwitchActionsAreBoundByName) {
    open(1, 0);
    // Scene files name these methods as plain strings, so a renamed or unregistered one would
    // break a button without any compile error.
    for (const char* method : {"PanelAc", "PanelKapat", "musicAc", "musicKapat", "longSoundAc", "longSoundKapat"})
        EXPECT_TRUE(rt().registry().hasMethod("SettingsPopUp", method)) << method;
    for (const char* method : {"PanelAc", "PanelKapat"})
        EXPECT_TRUE(rt().registry().hasMethod("SettingsManager", method)) << method;
    engine::MethodBinding off{popup().ref<engine::Component>(), "longSoundKapat"};
    // Invoking through the binding takes the path a button click takes. Starting from 0, switching
    // off stores 1.
    EXPECT_TRUE(off.invoke());
    EXPECT_EQ(stored("DLS"), 1);
}

}  // namespace
