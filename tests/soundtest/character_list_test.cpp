// The character list: the rotated order of the buttons by start minute, the
// day rule of the video locks,
// choosing a character, the saved scroll position, and the screen's start.
#include <set>

#include "core/panel.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "soundtest/main_mod.h"
#include "soundtest/resim_buton.h"
#include "soundtest_fixture.h"

namespace {

using core::GameInfo;
using soundtest::ResimButon;

// A generated list of character buttons is loaded at chosen clock times, and its order, its locks
// and the outcome of pressing a button are checked. The time given at app start decides both the
// rotation and which half is free, so the tests start the app first, then load the list and let
// one frame pass before looking. Choices leave their results in GameInfo, from which a later load
// of the list takes the scroll position back. This class takes the popup manager's place in one
// test and counts how often it is opened. A second fixture covers the switches and start-up of the
// list screen.
class CountingPanel : public engine::Behaviour, public core::Panel {
public:
    // Static, so it can be read without finding the instance in the scene; it therefore outlives a
    // test and is set back to 0 in SetUp.
    static inline int opened = 0;
    void PanelAc() override { ++opened; }
    void PanelKapat() override {}
};

// A list like the shipped one: a stretched viewport, a content anchored at
// its top right with its pivot at its top centre, and the buttons in order;
// `extraObjects` (each followed by a comma) come before the canvas.
std::string listScene(int buttons = 112, const std::string& extraObjects = "") {
    std::string children;
    for (int i = 1; i <= buttons; ++i) {
        // JSON allows no trailing comma, so the separator goes before each button but the first.
        if (i > 1) children += ",";
        // The name, resimNumarasi and the path to the Video child carry the same number i, which
        // lets a test find a button by number wherever the rotation has put it.
        children += R"({"name": "ResimButon)" + std::to_string(i) +
                    R"(", "components": [{"type": "Image"}, {"type": "ResimButon", "resimNumarasi": )" +
                    std::to_string(i) + R"(, "videoImage": {"ref": "Canvas/List/ResimlerScrollContent/ResimButon)" +
                    std::to_string(i) + R"(/Video"}}], "children": [{"name": "Video"}]})";
    }
    return R"({"objects": [)" + extraObjects + R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "List", "rect": {"stretch": true}, "children": [
        {"name": "ResimlerScrollContent", "rect": {"anchor": [1, 1], "pivot": [0.5, 1], "position": [-540, 0], "size": [1080, 20000]},
         "components": [{"type": "ScrollYPozisyonAyarla", "kendisi": {"ref": "Canvas/List/ResimlerScrollContent"}}],
         "children": [)" +
           children + "]}]}]}]}";
}

// Has to match the names nested in listScene(), as do the videoImage paths written there.
constexpr const char* kContent = "Canvas/List/ResimlerScrollContent";

class CharacterList : public soundtesttest::SoundTestRuntime {
protected:
    // Writes the scenes but does not start the app, because each test picks its own clock time. A
    // test may overwrite MainMod with its own list before opening it.
    void SetUp() override {
        SoundTestRuntime::SetUp();
        CountingPanel::opened = 0;
        writeScene("MainMod", listScene());
        writeScene("LoadingScene", R"({"objects": [{"name": "Loading"}]})");
    }
    // CountingPanel is registered after the app has started and before a scene that names it is
    // loaded.
    void startAt(const std::string& now) {
        startApp(now);
        rt().registry().add<CountingPanel>("CountingPanel");
    }
    // The frame after loading lets the buttons and the scroll content do their start-up work, on
    // which the checks depend.
    void openList() {
        loadScene("MainMod");
        frames(1);
    }
    // Reads the numbers in child order, which is the order after rotation. Each child of the
    // content must carry a ResimButon, as the result is used unchecked.
    std::vector<int> order() {
        std::vector<int> numbers;
        for (auto& child : object(kContent).children())
            numbers.push_back(child->getComponent<ResimButon>()->resimNumarasi);
        return numbers;
    }
    ResimButon& button(int n) {
        return component<ResimButon>(std::string(kContent) + "/ResimButon" + std::to_string(n));
    }
    bool videoShown(int n) { return shown(std::string(kContent) + "/ResimButon" + std::to_string(n) + "/Video"); }
};

TEST_F(CharacterList, ListStartsAfterTheRotationPointOfTheStartMinute) {
    struct Case {
        const char* now;
        int staticIndex;
        std::vector<int> first3, last3;
    };
    // With index 30 the list begins at 31, runs to 112, wraps to 1 and ends at 30. Index 110
    // leaves just 111 and 112 before the wrap, while 120 lies beyond the 112 buttons and gives the
    // plain order, as 0 does.
    const Case cases[] = {
        {"2026-03-31T10:12:00", 30, {31, 32, 33}, {28, 29, 30}},
        {"2026-03-31T10:57:00", 120, {1, 2, 3}, {110, 111, 112}},
        {"2026-03-31T10:00:00", 0, {1, 2, 3}, {110, 111, 112}},
        {"2026-03-31T10:54:00", 110, {111, 112, 1}, {108, 109, 110}},
    };
    for (const auto& c : cases) {
        startAt(c.now);
        openList();
        ASSERT_EQ(GameInfo::StaticIndex(), c.staticIndex) << c.now;
        auto numbers = order();
        // An ASSERT, because the slices of three below need at least that many elements.
        ASSERT_EQ(numbers.size(), 112u);
        EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.begin() + 3), c.first3) << c.now;
        EXPECT_EQ(std::vector<int>(numbers.end() - 3, numbers.end()), c.last3) << c.now;
        // Together with the size check this shows that the rotation neither loses nor doubles a
        // button.
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 112u) << c.now;
    }
}

TEST_F(CharacterList, ChoosingTheFirstButtonSavesItsPlaceAndLoadsTheLoadingScreen) {
    startAt("2026-03-31T10:12:00");
    openList();
    auto& ads = fakeAds();
    ResimButon& first = button(31);
    // Guards the premise of the test: at minute 12 button 31 is child 0. SiblingIndex counts from
    // 1, so child 0 is saved as 1.
    ASSERT_EQ(object(kContent).child(0), &first.object());
    first.OyunEkraninaGec();
    EXPECT_EQ(GameInfo::SiblingIndex(), 1);
    EXPECT_EQ(GameInfo::SecilenResimNo(), 31);
    EXPECT_EQ(ads.interstitialShows, 1);
    frames(1);
    EXPECT_EQ(sceneName(), "LoadingScene");

    // The last of the list is at position 112.
    openList();
    // 30 is even and so locked on the 31st, which shows that the place is saved even when the
    // press does not lead on to the loading screen.
    button(30).OyunEkraninaGec();
    EXPECT_EQ(GameInfo::SiblingIndex(), 112);
}

TEST_F(CharacterList, HalfAreFreeByDayAndUnlockedOnesStayFree) {
    struct Case {
        const char* now;
        int freeParity;
    };
    // On the 31st the odd numbers are free, on the 30th the even ones.
    for (const Case& c : {Case{"2026-03-31T10:12:00", 1}, Case{"2026-03-30T10:12:00", 0}}) {
        startAt(c.now);
        // Recorded before the list opens, so the buttons find it when they start.
        GameInfo::CihazaOdulluReklamIzlendiKayitOlustur("8");  // unlocked by video on some earlier day
        openList();
        for (int n : {1, 2, 7, 8, 111, 112}) {
            // On the 31st, 2 fails the parity test and is locked, while 8 fails it too but is free
            // through its record. On the 30th, 8 is free by day already.
            const bool free = n % 2 == c.freeParity || n == 8;
            EXPECT_EQ(button(n).videoIconGosteriliyor, !free) << c.now << " " << n;
            EXPECT_EQ(videoShown(n), !free) << c.now << " " << n;
        }
        EXPECT_EQ(button(8).videoIconGosterme, c.freeParity == 1) << "the record is looked up on locked days only";
    }
}

TEST_F(CharacterList, LockedCharacterOpensTheGoToGamePopupOnlyOnline) {
    // Replaces the list with four buttons plus a CountingPanel under the name OyunaGecManager, so
    // an attempt to open the popup shows up as a count.
    writeScene("MainMod", listScene(4, R"({"name": "OyunaGecManager", "components": [{"type": "CountingPanel"}]},)"));
    startAt("2026-03-31T10:00:00");  // odd day: 2 and 4 locked
    openList();
    auto& ads = fakeAds();

    GameInfo::internetVar() = false;
    button(2).OyunEkraninaGec();
    frames(1);
    EXPECT_EQ(sceneName(), "MainMod");
    EXPECT_EQ(CountingPanel::opened, 0);
    EXPECT_TRUE(GameInfo::videoIcinSecilenResimButon().empty());

    GameInfo::internetVar() = true;
    button(2).OyunEkraninaGec();
    frames(1);
    EXPECT_EQ(sceneName(), "MainMod");
    // Exactly 1 also confirms that the offline press before it added nothing.
    EXPECT_EQ(CountingPanel::opened, 1);
    EXPECT_EQ(GameInfo::videoIcinSecilenResimButon().get(), &button(2));
    EXPECT_EQ(GameInfo::SecilenResimNo(), 2);
    EXPECT_EQ(ads.interstitialShows, 0);
}

TEST_F(CharacterList, NoInterstitialForTheCharacterJustUnlockedByVideo) {
    startAt("2026-03-31T10:00:00");
    struct Case {
        int lastUnlocked;
        int chosen;
        int interstitials;
        int lastAfter;
    };
    // Choosing the character just unlocked skips the ad and keeps the number 9; choosing 11
    // instead shows the ad and resets the number to -1.
    const Case cases[] = {{9, 9, 0, 9}, {9, 11, 1, -1}, {-1, 9, 1, -1}};  // odd day: odd ones are free
    for (const auto& c : cases) {
        openList();
        // Fetched again after each load; the expected counts are those of a single choice, not a
        // running total.
        auto& ads = fakeAds();
        GameInfo::LastVideoIzlenenResimNo() = c.lastUnlocked;
        // Set to true beforehand so that the check for false shows the choice clearing it.
        GameInfo::OyunaGecPopUpAcik() = true;
        button(c.chosen).OyunEkraninaGec();
        EXPECT_EQ(ads.interstitialShows, c.interstitials) << c.lastUnlocked << " " << c.chosen;
        EXPECT_EQ(GameInfo::LastVideoIzlenenResimNo(), c.lastAfter);
        EXPECT_FALSE(GameInfo::OyunaGecPopUpAcik());
        frames(1);
        EXPECT_EQ(sceneName(), "LoadingScene");
    }
}

// Kept carries two animators, so removing just the first would fail. Its number 5 is odd and
// therefore free on this day, which the choice needs in order to lead to the loading screen.
TEST_F(CharacterList, ChoosingDestroysTheButtonsAnimators) {
    // A button that outlives the scene change, so only the choice can remove its animator.
    writeScene("MainMod", listScene(2, R"({"name": "Kept", "components": [{"type": "Animator"}, {"type": "Animator"},
                                          {"type": "ResimButon", "resimNumarasi": 5}]},)"));
    startAt("2026-03-31T10:00:00");
    openList();
    engine::Object& kept = object("Kept");
    rt().dontDestroyOnLoad(kept);
    kept.getComponent<ResimButon>()->OyunEkraninaGec();
    frames(1);
    EXPECT_EQ(sceneName(), "LoadingScene");
    EXPECT_TRUE(kept.getComponents<engine::Animator>().empty());
    EXPECT_TRUE(kept.getComponent<ResimButon>());
}

TEST_F(CharacterList, ComingBackRestoresTheScrollPosition) {
    startAt("2026-03-31T10:00:00");
    openList();
    // The scene places the content at y 0, so 4321.5 after the reload can come just from the saved
    // value.
    object(kContent).rect().anchoredPosition = {-540, 4321.5f};
    // 40 is locked on this odd day, so the position is saved by the press itself, whether or not
    // the list is left.
    button(40).OyunEkraninaGec();
    EXPECT_FLOAT_EQ(GameInfo::ScrollYPosition(), 4321.5f);
    frames(1);
    openList();
    const engine::Vec2 restored = object(kContent).rect().anchoredPosition;
    EXPECT_FLOAT_EQ(restored.x, -540);
    EXPECT_FLOAT_EQ(restored.y, 4321.5f);
    // And again: a second round trip does not drift.
    button(41).OyunEkraninaGec();
    // The position was not set by hand this time: what is saved is the restored value, and an
    // offset added on saving or restoring would show here.
    frames(1);
    openList();
    EXPECT_FLOAT_EQ(object(kContent).rect().anchoredPosition.y, 4321.5f);
}

TEST_F(CharacterList, ButtonsGetRandomOpaqueColours) {
    startAt("2026-03-31T10:00:00");
    openList();
    std::set<float> reds;
    for (int n = 1; n <= 112; ++n) {
        const engine::Color c =
            component<engine::Image>(std::string(kContent) + "/ResimButon" + std::to_string(n)).color;
        EXPECT_FLOAT_EQ(c.a, 1.f);
        reds.insert(c.r);
    }
    // Leaves room for a few chance repeats among 112 buttons, while a shared or barely varied
    // colour would fail.
    EXPECT_GT(reds.size(), 100u);
}

class ListScreenStart : public soundtesttest::SoundTestRuntime {
protected:
    // Leaves starting the app to the tests, since one of them needs a start that has not been
    // through the usual set-up.
    void SetUp() override {
        SoundTestRuntime::SetUp();
        writeScene("List", R"({"objects": [
          {"name": "Managers", "components": [{"type": "MainMod",
            "musicOnToggle": {"ref": "MusicOn"}, "musicOfToggle": {"ref": "MusicOff"},
            "longSoundOnToggle": {"ref": "LongOn"}, "longSoundOfToggle": {"ref": "LongOff"}}]},
          {"name": "MusicOn"}, {"name": "MusicOff"}, {"name": "LongOn"}, {"name": "LongOff"},
          {"name": "DeveloperName", "components": [{"type": "Text", "text": "untouched"}]}]})");
    }
};

TEST_F(ListScreenStart, SwitchPicturesFollowTheStoredValues) {
    struct Case {
        int music, longSound;
        bool musicOnShown, longOnShown;
    };
    // The two settings read 1 in opposite ways: music 1 is on, long sound 1 is off. For long sound
    // both 2 and 0 count as on, so {2, 0} shows MusicOff and LongOn.
    const Case cases[] = {{1, 1, true, false}, {2, 2, false, true}, {2, 0, false, true}, {1, 2, true, true}};
    for (const auto& c : cases) {
        startApp();
        // Stored before the scene loads, because the pictures are set from these values as the
        // screen starts.
        settings().setInt("DMS", c.music);
        settings().setInt("DLS", c.longSound);
        loadScene("List");
        frames(1);
        EXPECT_EQ(shown("MusicOn"), c.musicOnShown) << c.music;
        EXPECT_EQ(shown("MusicOff"), !c.musicOnShown) << c.music;
        EXPECT_EQ(shown("LongOn"), c.longOnShown) << c.longSound;
        EXPECT_EQ(shown("LongOff"), !c.longOnShown) << c.longSound;
    }
}

TEST_F(ListScreenStart, DoesTheModeStartUpWorkAndFillsTheBannerText) {
    start();
    // This test uses start() and not startApp(), so the component types are registered by hand
    // before a scene names them.
    soundtest::registerSoundtestComponents(rt());
    GameInfo::internetVar() = true;
    loadScene("List");
    // Still true after loading, which shows that the work checked below is done in the first frame
    // and not by the load.
    EXPECT_TRUE(GameInfo::OyunBaslangic());
    frames(1);
    EXPECT_FALSE(GameInfo::OyunBaslangic());
    EXPECT_EQ(rt().time().targetFrameRate, 20) << "the GlobalVariable set-up ran";
    EXPECT_EQ(component<engine::Text>("DeveloperName").text, "");
}

}  // namespace
