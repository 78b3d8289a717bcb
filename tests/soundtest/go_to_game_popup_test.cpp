// The go-to-game popup of the character list: opening it for a locked
// character, its buttons following the rewarded ad's availability, the
// unlock once the video's reward arrives (recorded, so it survives a
// restart), continuing to the play screen, and closing it.
#include "core/game_info.h"
#include "core/panel.h"
#include "soundtest/oyuna_gec_pop_up.h"
#include "soundtest/resim_buton.h"
#include "soundtest_fixture.h"

namespace {

using core::GameInfo;
using soundtest::OyunaGecPopUp;
using soundtest::ResimButon;

constexpr const char* kScene = R"({"objects": [
  {"name": "OyunaGecManager", "components": [{"type": "OyunaGecManager", "oyunaGecPop": {"ref": "Popup"}}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "ResimlerScrollContent", "children": [
      {"name": "B1", "components": [{"type": "ResimButon", "resimNumarasi": 1, "videoImage": {"ref": "Canvas/ResimlerScrollContent/B1/Video"}}], "children": [{"name": "Video"}]},
      {"name": "B2", "components": [{"type": "ResimButon", "resimNumarasi": 2, "videoImage": {"ref": "Canvas/ResimlerScrollContent/B2/Video"}}], "children": [{"name": "Video"}]},
      {"name": "B4", "components": [{"type": "ResimButon", "resimNumarasi": 4, "videoImage": {"ref": "Canvas/ResimlerScrollContent/B4/Video"}}], "children": [{"name": "Video"}]}]}]},
  {"name": "Popup", "active": false, "components": [{"type": "OyunaGecPopUp", "kendisi": {"ref": "Popup"},
     "videoIzleButon": {"ref": "Popup/Watch"}, "azBekleButon": {"ref": "Popup/Wait"},
     "reklamHazirDegilButon": {"ref": "Popup/NotReady"}, "tutorialDevamEtButon": {"ref": "Popup/Continue"}}],
   "children": [{"name": "Watch", "active": false}, {"name": "Wait", "active": false},
                {"name": "NotReady", "active": false}, {"name": "Continue", "active": false}]}]})";

constexpr const char* kOddDay = "2026-03-31T10:00:00";  // 2 and 4 are locked

class GoToGamePopup : public soundtesttest::SoundTestRuntime {
protected:
    void SetUp() override {
        SoundTestRuntime::SetUp();
        writeScene("MainMod", kScene);
        writeScene("PlayMod", R"({"objects": [{"name": "Play"}]})");
        writeScene("LoadingScene", R"({"objects": [{"name": "Loading"}]})");
        openList(kOddDay);
    }
    void openList(const std::string& now) {
        startApp(now);
        loadScene("MainMod");
        ads = &fakeAds();
        GameInfo::internetVar() = true;
        frames(1);
    }
    ResimButon& button(int n) { return component<ResimButon>("Canvas/ResimlerScrollContent/B" + std::to_string(n)); }
    OyunaGecPopUp& popup() { return component<OyunaGecPopUp>("Popup"); }
    // Which of the popup's controls show, as "Watch Wait NotReady Continue" flags.
    std::string buttons() {
        std::string s;
        for (const char* b : {"Watch", "Wait", "NotReady", "Continue"})
            s += shown(std::string("Popup/") + b) ? '1' : '0';
        return s;
    }

    coretest::FakeReklamManager* ads = nullptr;
};

TEST_F(GoToGamePopup, LockedCharacterOpensItWithTheButtonOfTheAdsAvailability) {
    for (bool ready : {false, true}) {
        ads->rewardedReady = ready;
        button(2).OyunEkraninaGec();
        EXPECT_TRUE(shown("Popup"));
        EXPECT_TRUE(GameInfo::OyunaGecPopUpAcik());
        EXPECT_EQ(buttons(), ready ? "1000" : "0010");
        button(4).OyunEkraninaGec();  // opening an open popup does nothing more
        EXPECT_EQ(GameInfo::videoIcinSecilenResimButon().get(), &button(4));
        core::findPanel("OyunaGecManager")->PanelKapat();
        EXPECT_FALSE(shown("Popup"));
        EXPECT_FALSE(GameInfo::OyunaGecPopUpAcik());
        EXPECT_TRUE(GameInfo::videoIcinSecilenResimButon().empty());
        EXPECT_EQ(buttons(), "0000");
    }
    EXPECT_EQ(sceneName(), "MainMod");
    EXPECT_EQ(ads->interstitialShows, 0);
}

TEST_F(GoToGamePopup, WatchingTheVideoUnlocksForGoodAndContinueGoesStraightToPlay) {
    ads->rewardedReady = true;
    button(2).OyunEkraninaGec();
    frames(1);
    popup().OyunaGec();
    EXPECT_EQ(ads->rewardedShows, 1);
    EXPECT_EQ(buttons(), "0100");

    // While the video plays no rewarded ad can be shown; the pending button keeps things as they are.
    ads->rewardedReady = false;
    frames(3);
    EXPECT_EQ(buttons(), "0100");
    popup().OyunaGec();  // nothing to do while waiting
    EXPECT_EQ(ads->rewardedShows, 1);

    // The reward arrives; it applies even though no new video has loaded yet.
    GameInfo::OdulHakedildi() = true;
    frames(1);
    EXPECT_FALSE(button(2).videoIconGosteriliyor);
    EXPECT_FALSE(shown("Canvas/ResimlerScrollContent/B2/Video"));
    EXPECT_TRUE(shown("Canvas/ResimlerScrollContent/B4/Video"));
    EXPECT_FALSE(GameInfo::OdulHakedildi());
    EXPECT_EQ(GameInfo::LastVideoIzlenenResimNo(), 2);
    EXPECT_TRUE(GameInfo::videoIcinSecilenResimButon().empty());
    EXPECT_TRUE(GameInfo::CihazdaResimIcinOdulluReklamIzlendiKaydiVarmi(2));
    EXPECT_EQ(buttons(), "0101") << "continue covers the please-wait button";
    ads->rewardedReady = true;
    frames(2);
    EXPECT_EQ(buttons(), "0101") << "unlocked: only continue is offered";

    popup().OyunaGec();
    frames(1);
    EXPECT_EQ(sceneName(), "PlayMod");
    EXPECT_EQ(ads->interstitialShows, 0);
    EXPECT_FALSE(GameInfo::OyunaGecPopUpAcik()) << "the popup is gone with its scene";

    // A restart on an odd day: 2 stays free, 4 is still locked.
    openList(kOddDay);
    EXPECT_FALSE(button(2).videoIconGosteriliyor);
    EXPECT_TRUE(button(4).videoIconGosteriliyor);
}

TEST_F(GoToGamePopup, AStaleOrLateRewardUnlocksNothing) {
    ads->rewardedReady = true;
    // A reward some other video granted before the popup opened.
    GameInfo::OdulHakedildi() = true;
    button(2).OyunEkraninaGec();
    frames(2);
    EXPECT_TRUE(button(2).videoIconGosteriliyor);
    EXPECT_EQ(buttons(), "1000");

    // The video was requested, then the popup closed before the reward came.
    popup().OyunaGec();
    core::findPanel("OyunaGecManager")->PanelKapat();
    GameInfo::OdulHakedildi() = true;
    frames(2);
    EXPECT_TRUE(button(2).videoIconGosteriliyor);
    EXPECT_FALSE(GameInfo::CihazdaResimIcinOdulluReklamIzlendiKaydiVarmi(2));
    EXPECT_TRUE(popup().odulluVideoGosterilsin);
}

TEST_F(GoToGamePopup, WhileOpenTheButtonsFollowTheAdsAvailability) {
    ads->rewardedReady = false;
    button(2).OyunEkraninaGec();
    struct Step {
        bool ready;
        bool pending;
        const char* expected;
    };
    const Step steps[] = {
        {true, true, "1000"},
        {false, true, "1000"},  // with a pending character nothing changes
        {false, false, "0010"},
        {true, false, "1000"},
    };
    for (const Step& s : steps) {
        ads->rewardedReady = s.ready;
        GameInfo::videoIcinSecilenResimButon() = s.pending ? button(2).ref<ResimButon>() : engine::Ref<ResimButon>();
        frames(1);
        EXPECT_EQ(buttons(), s.expected) << s.ready << s.pending;
    }
}

TEST_F(GoToGamePopup, APopupUnloadedWhileOpenLeavesNoOpenFlagBehind) {
    button(2).OyunEkraninaGec();
    ASSERT_TRUE(GameInfo::OyunaGecPopUpAcik());
    loadScene("PlayMod");
    frames(1);
    EXPECT_FALSE(GameInfo::OyunaGecPopUpAcik());
    // Back on the list, a locked character opens the popup again.
    loadScene("MainMod");
    frames(1);
    button(4).OyunEkraninaGec();
    EXPECT_TRUE(shown("Popup"));
}

TEST_F(GoToGamePopup, OfflineALockedCharacterDoesNothing) {
    GameInfo::internetVar() = false;
    ads->rewardedReady = true;
    button(2).OyunEkraninaGec();
    frames(1);
    EXPECT_FALSE(shown("Popup"));
    EXPECT_FALSE(GameInfo::OyunaGecPopUpAcik());
    EXPECT_EQ(sceneName(), "MainMod");
    button(1).OyunEkraninaGec();  // a free one still goes on
    frames(1);
    EXPECT_EQ(sceneName(), "LoadingScene");
}

}  // namespace
