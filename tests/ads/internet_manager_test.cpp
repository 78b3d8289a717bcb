// InternetManager and InternetPopUp on the test runtime: the frame counter's
// sampling and full checks, what a full check asks of the ad manager, the
// popup rules per monitor type and intro state, and the app-open rule on
// resume. The ad manager is a recorder; reachability is the test double's.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ads/internet_manager.h"
#include "ads/internet_pop_up.h"
#include "core/core_fixture.h"
#include "core/game_info.h"
#include "engine/animation/animator.h"
#include "engine/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "platform/testing/scripted_ad_service.h"
#include "platform/testing/test_reachability.h"

namespace {

using core::GameInfo;
using Calls = std::vector<std::string>;

// Records every ad operation the monitor asks for, in order.
class RecordingAds : public core::AdOperations {
public:
    Calls calls;
    bool Is_OpenAdAvailable() const override { return false; }
    bool CanShowRewardedAd() const override { return false; }
    void ShowAd_Interstial() override { calls.push_back("ShowInterstitial"); }
    void ShowAd_Rewarded() override { calls.push_back("ShowRewarded"); }
    void ShowAd_Rewarded_InMiddle() override { calls.push_back("ShowRewardedInMiddle"); }
    void ShowAd_AppOpen() override { calls.push_back("ShowAppOpen"); }
    void RequestAllAdsAfterInternet() override { calls.push_back("RequestAll"); }
    void CreateBannerView() override { calls.push_back("CreateBanner"); }
    void LoadAd_Banner() override { calls.push_back("LoadBanner"); }
    void HideAd_Banner_Destroy_Null() override { calls.push_back("DestroyBanner"); }
    void LoadAd_Interstitial() override { calls.push_back("LoadInterstitial"); }
    void LoadAd_Rewarded() override { calls.push_back("LoadRewarded"); }
    void LoadAd_AppOpen() override { calls.push_back("LoadAppOpen"); }
};

constexpr const char* kOfflineText = "** Bopz All Mods * Bopz Sing and Dance **\n____Orvel Games____";

class InternetManagerTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        start();
        auto recorder = std::make_shared<RecordingAds>();
        GameInfo::reklamManager() = recorder;
        ads_ = recorder.get();
        writeScene("YeniAcilisEkran", R"({"objects": []})");
        // The app's launch frame (and its one resume) passes on an empty scene, so the
        // monitors of these tests start as in any later scene, on the counter alone.
        loadScene("YeniAcilisEkran");
        frames(1);
    }

    // A scene with one monitor of the given types and the shipped popup, after any other objects given.
    void monitorScene(int internetType = 0, int internetTypeBoyama = 0, const std::string& otherObjects = "") {
        writeScene("Monitor", R"({"objects": [)" + otherObjects + R"(
          {"name": "DeveloperName", "components": [{"type": "Text", "text": "untouched"}]},
          {"name": "InternetManager", "components": [{"type": "Canvas"},
            {"type": "InternetManager", "internetPopUp": {"template": "Templates/InternetPopUp"},
             "internetType": )" + std::to_string(internetType) +
                                  R"(, "internetType_Boyama": )" + std::to_string(internetTypeBoyama) + "}]}]}");
        loadScene("Monitor");
    }

    platform::TestReachability& reachability() {
        return static_cast<platform::TestReachability&>(*rt().services().reachability);
    }
    ads::InternetManager& monitor() { return *rt().find("InternetManager")->getComponent<ads::InternetManager>(); }
    ads::InternetPopUp& popup() { return *monitor().internetPopUp.get(); }
    bool popupShown() { return popup().kendisi->activeSelf(); }
    std::string developerText() { return rt().find("DeveloperName")->getComponent<engine::Text>()->text; }

    // The platform's pause (true) or resume (false) notification, in one frame.
    void pause(bool paused) {
        rt().injectEvent({paused ? platform::WindowEvent::Type::Pause : platform::WindowEvent::Type::Resume});
        frames(1);
    }
    // Runs frames until the app's clock has moved on by at least s seconds.
    void runSeconds(double s) {
        const double end = rt().time().unscaledTime + s;
        while (rt().time().unscaledTime + 1e-9 < end) frames(1);
    }

    RecordingAds* ads_ = nullptr;
};

// ---- The frame counter ----

struct CounterCase {
    const char* name;
    int onlineFromFrame;  // reachable from this frame on (0: from the start; large: never)
    int frames;           // frames run after the scene loaded
    bool internetVar;     // afterwards
    int counter;          // afterwards
    Calls calls;          // ad operations asked for, in order
};

void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }

class CounterTable : public InternetManagerTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CounterTable, SamplesEvery11FramesAndChecksFullyOnceThe250BasedCounterPasses300) {
    const CounterCase& c = GetParam();
    monitorScene();
    reachability().set(c.onlineFromFrame == 0);
    for (int f = 1; f <= c.frames; ++f) {
        if (f == c.onlineFromFrame) reachability().set(true);
        frames(1);
    }
    EXPECT_EQ(GameInfo::internetVar(), c.internetVar);
    EXPECT_EQ(monitor().internetCounter, c.counter);
    EXPECT_EQ(ads_->calls, c.calls);
}

const Calls kKnownOnlineIntroCheck{"LoadInterstitial", "LoadRewarded", "CreateBanner", "LoadBanner"};

INSTANTIATE_TEST_SUITE_P(
    Frames, CounterTable,
    ::testing::Values(
        CounterCase{"NoSampleBeforeTheFourthFrame", 0, 3, false, 253, {}},
        CounterCase{"FirstSampleAtTheFourthFrame", 0, 4, true, 254, {}},
        CounterCase{"NoFullCheckAtTheFiftiethFrame", 0, 50, true, 300, {}},
        // Sampled online: reloads only what is missing (no banner in the
        // intro), then the expired banner is renewed anyway.
        CounterCase{"FirstFullCheckAtThe51stFrame", 0, 51, true, 50, kKnownOnlineIntroCheck},
        // The recorder never sets the banner's expiry, so every step renews it.
        CounterCase{"NextFullCheck251FramesLater",
                    0,
                    302,
                    true,
                    50,
                    {"LoadInterstitial", "LoadRewarded", "CreateBanner", "LoadBanner", "LoadInterstitial",
                     "LoadRewarded", "CreateBanner", "LoadBanner"}},
        CounterCase{"OfflineCheckRestartsTheCounterAtZero", 1000, 51, false, 0, {"CreateBanner", "LoadBanner"}},
        CounterCase{"NoOfflineCheckBefore301Frames", 1000, 351, false, 300, {"CreateBanner", "LoadBanner"}},
        CounterCase{"OfflineChecksEvery301Frames",
                    1000,
                    352,
                    false,
                    0,
                    {"CreateBanner", "LoadBanner", "CreateBanner", "LoadBanner"}},
        // Reachable after the last sample (frame 48) but before the check:
        // the check sees the connection come back and requests everything.
        CounterCase{"ConnectionBackAtTheCheckRequestsAllAndSetsMinus80",
                    49,
                    51,
                    true,
                    -80,
                    {"RequestAll", "CreateBanner", "LoadBanner"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InternetManagerTest, ANegativeCounterNeverSamples) {
    monitorScene();
    reachability().set(false);
    frames(48);
    reachability().set(true);
    frames(3);  // the full check at frame 51 finds the connection back
    ASSERT_EQ(monitor().internetCounter, -80);
    reachability().set(false);
    frames(80);  // counter -79 .. 0
    EXPECT_TRUE(GameInfo::internetVar()) << "no sample while the counter is not positive";
    frames(1);  // counter 1
    EXPECT_FALSE(GameInfo::internetVar());
}

// ---- The full check ----

TEST_F(InternetManagerTest, FullCheckOnlineWithTheConnectionKnownReloadsOnlyTheMissingBannerInterstitialAndRewarded) {
    monitorScene();
    GameInfo::uygulamaIlkAcilis() = false;
    GameInfo::internetVar() = true;
    monitor().InternetKontrol2021();
    EXPECT_EQ(ads_->calls, (Calls{"CreateBanner", "LoadBanner", "LoadInterstitial", "LoadRewarded"}));
    EXPECT_EQ(developerText(), "");

    // Everything held: nothing to reload.
    GameInfo::reklamManager() = std::make_shared<ads::ReklamManager>();
    auto& scripted = static_cast<platform::ScriptedAdService&>(*rt().services().ads);
    GameInfo::reklamManager()->RequestAllAdsAfterInternet();
    for (auto f : {platform::AdFormat::AppOpen, platform::AdFormat::Interstitial, platform::AdFormat::Rewarded})
        ASSERT_TRUE(scripted.completeLoad(f, {"r", "Scripted"}));
    frames(1);
    auto recorder = std::make_shared<RecordingAds>();
    GameInfo::reklamManager() = recorder;
    monitor().InternetKontrol2021();
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_TRUE(GameInfo::internetVar());
}

TEST_F(InternetManagerTest, FullCheckSeeingANewConnectionRequestsAllAdsAndClosesThePopupWhateverTheType) {
    monitorScene(1);
    frames(1);
    GameInfo::uygulamaIlkAcilis() = false;
    popup().PanelAc();
    monitor().InternetKontrol2021();
    EXPECT_EQ(ads_->calls, Calls{"RequestAll"});
    EXPECT_TRUE(GameInfo::internetVar());
    EXPECT_EQ(monitor().internetCounter, -80);
    EXPECT_FALSE(GameInfo::InternetYokPopUpAcik());
    EXPECT_FALSE(popupShown());
}

TEST_F(InternetManagerTest, FullCheckOfflineDestroysTheBannerShowsItsTextAndOpensThePopupOutsideTheIntro) {
    monitorScene();
    frames(1);
    GameInfo::reklamManager() = std::make_shared<ads::ReklamManager>();
    GameInfo::reklamManager()->CreateBannerView();
    ASSERT_TRUE(GameInfo::bannerView());
    GameInfo::internetVar() = true;
    reachability().set(false);

    monitor().InternetKontrol2021();  // during the intro: no popup
    EXPECT_FALSE(GameInfo::bannerView());
    EXPECT_FALSE(GameInfo::internetVar());
    EXPECT_EQ(developerText(), kOfflineText);
    EXPECT_FALSE(GameInfo::InternetYokPopUpAcik());

    GameInfo::uygulamaIlkAcilis() = false;
    monitor().InternetKontrol2021();
    EXPECT_TRUE(GameInfo::InternetYokPopUpAcik());
    EXPECT_TRUE(popupShown());
    EXPECT_TRUE(logged("GameInfo.internetYokUyariPanelAcik = true yaptık"));
}

// ---- The popup rules ----

struct PopupCase {
    const char* name;
    int internetType;
    int internetTypeBoyama;
    bool intro;
    bool online;
    bool openBefore;
    int frames;
    bool openAfter;
};

void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

class PopupTable : public InternetManagerTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(PopupTable, TheMonitorOpensAndClosesThePopupAsItsTypeAndTheIntroAllow) {
    const PopupCase& c = GetParam();
    monitorScene(c.internetType, c.internetTypeBoyama);
    GameInfo::uygulamaIlkAcilis() = c.intro;
    reachability().set(c.online);
    frames(1);  // the monitor has started and made its popup
    if (c.openBefore) popup().PanelAc();
    frames(c.frames - 1);
    EXPECT_EQ(GameInfo::InternetYokPopUpAcik(), c.openAfter);
    EXPECT_EQ(popupShown(), c.openAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PopupTable,
    ::testing::Values(PopupCase{"OfflineSampleOpens", 0, 0, false, false, false, 4, true},
                      PopupCase{"NotBeforeTheFirstSample", 0, 0, false, false, false, 3, false},
                      PopupCase{"NeverDuringTheIntro", 0, 0, true, false, false, 51, false},
                      PopupCase{"TypedMonitorNeverOpens", 1, 0, false, false, false, 51, false},
                      PopupCase{"ColoringMonitorNeverOpens", 0, 1, false, false, false, 51, false},
                      PopupCase{"OnlineSampleCloses", 0, 0, false, true, true, 4, false},
                      PopupCase{"TypedMonitorSampleLeavesItOpen", 1, 0, false, true, true, 50, true},
                      PopupCase{"TypedMonitorFullCheckCloses", 1, 0, false, true, true, 51, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InternetManagerTest, StartResetsThePopupFlagAndTheAdBreakState) {
    GameInfo::InternetYokPopUpAcik() = true;
    GameInfo::levelCompleted() = true;
    GameInfo::FinishedColorCounter() = 7;
    GameInfo::LastFinishedControl() = 7;
    GameInfo::AdBreakColorModNumber() = 14;
    monitorScene();
    frames(1);
    EXPECT_FALSE(GameInfo::InternetYokPopUpAcik());
    EXPECT_FALSE(GameInfo::levelCompleted());
    EXPECT_EQ(GameInfo::FinishedColorCounter(), 0);
    EXPECT_EQ(GameInfo::LastFinishedControl(), 0);
    EXPECT_EQ(GameInfo::AdBreakColorModNumber(), 100);
    ASSERT_TRUE(monitor().internetPopUp);
    EXPECT_EQ(monitor().internetPopUp->object().parent(), &monitor().object());
}

TEST_F(InternetManagerTest, PopupOpensOnceRunsItsAnimationWhileOpenAndTheBackKeySideClosesIt) {
    monitorScene();
    frames(1);
    auto* animator = popup().animatingImage->getComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    monitor().PanelAc();
    monitor().PanelAc();
    EXPECT_EQ(loggedCount("GameInfo.internetYokUyariPanelAcik = true yaptık"), 1);
    EXPECT_TRUE(popup().InternetMetinDegistirildi);
    EXPECT_TRUE(animator->enabled());

    monitor().PanelKapat();  // what the back key calls
    EXPECT_FALSE(GameInfo::InternetYokPopUpAcik());
    EXPECT_FALSE(popupShown());
    EXPECT_FALSE(animator->enabled());

    // A popup without its root neither opens nor touches the flag.
    popup().kendisi = {};
    popup().PanelAc();
    EXPECT_FALSE(GameInfo::InternetYokPopUpAcik());
}

// Offline the popup returns with the next sample, 11 frames after the back key closed it; the
// back that closed it still counts, so the next one leaves however quickly the popup came back.
TEST_F(InternetManagerTest, OfflineOnAScreenUnderTheListTwoBacksLeaveThoughThePopupReturnsBetween) {
    writeScene("MainMod", R"({"objects": []})");
    GameInfo::uygulamaIlkAcilis() = false;
    reachability().set(false);
    monitorScene(0, 0, R"({"name": "Main"}, {"name": "Back", "components": [{"type": "GeriButonManager",
        "simdikiEkran": 2, "mainScreenObject": {"ref": "Main"}}]},)");
    frames(4);  // the first sample
    ASSERT_TRUE(popupShown());
    back();
    EXPECT_FALSE(popupShown());
    frames(11);
    ASSERT_TRUE(popupShown()) << "offline, the next sample opens it again";
    back();
    EXPECT_EQ(sceneName(), "MainMod");
}

TEST_F(InternetManagerTest, AnOpenPopupLeavingWithItsSceneClearsTheFlag) {
    monitorScene();
    frames(1);
    popup().PanelAc();
    rt().loadScene("YeniAcilisEkran");
    frames(1);
    EXPECT_FALSE(GameInfo::InternetYokPopUpAcik());
}

TEST_F(InternetManagerTest, PopupButtonsCloseItAndGoHome) {
    monitorScene();
    frames(1);
    popup().PanelAc();
    auto* ok = popup().kendisi->findPath("Window/OkButton")->getComponent<engine::Button>();
    engine::invokeAll(ok->onClickCalls);
    EXPECT_FALSE(GameInfo::InternetYokPopUpAcik());

    popup().YaziDegistir(popup().tamamButonText, "Tamam");
    EXPECT_EQ(popup().tamamButonText->getComponent<engine::Text>()->text, "Tamam");

    popup().kendisi->findPath("Window/HomeButton")->getComponent<engine::Button>()->onClick.notify();
    frames(1);
    EXPECT_EQ(sceneName(), "YeniAcilisEkran");
}

// ---- Pause and resume ----

struct ResumeCase {
    const char* name;
    int fullAdClicked;  // markers just before the resume
    int appBackground;
    bool shown;  // an app-open show was asked for 0.1 s later
};

void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }

class ResumeTable : public InternetManagerTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeTable, AnAppOpenAdFollowsAResumeOnlyAfterABackgroundOrAClick) {
    const ResumeCase& c = GetParam();
    monitorScene();
    frames(1);
    GameInfo::FullAdClicked() = c.fullAdClicked;
    GameInfo::AppBackground() = c.appBackground;
    monitor().onApplicationPause(false);
    ads_->calls.clear();  // the full check the resume runs first
    runSeconds(0.08);
    EXPECT_TRUE(ads_->calls.empty()) << "nothing before 0.1 s";
    runSeconds(0.04);
    const bool shown = std::count(ads_->calls.begin(), ads_->calls.end(), "ShowAppOpen") == 1;
    EXPECT_EQ(shown, c.shown);
    if (c.shown) {
        EXPECT_EQ(GameInfo::FullAdClicked(), 0);
        EXPECT_EQ(GameInfo::AppBackground(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Markers, ResumeTable,
                         ::testing::Values(ResumeCase{"AfterBackground", 0, 1, true},
                                           ResumeCase{"AfterAClick", 1, 0, true}, ResumeCase{"Unset", -1, -1, false},
                                           ResumeCase{"Cleared", 0, 0, false}, ResumeCase{"BothSet", 1, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A monitor in the app's first scene hears the launch resume: online it requests every
// ad (the app-open ad included) at once; offline it leaves the counter to its timeline.
TEST_F(InternetManagerTest, TheLaunchResumeRunsAFullCheckInTheFirstScene) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        start();
        auto recorder = std::make_shared<RecordingAds>();
        GameInfo::reklamManager() = recorder;
        reachability().set(online);
        monitorScene();
        frames(1);
        EXPECT_EQ(recorder->calls, online ? Calls{"RequestAll"} : Calls{});
        EXPECT_EQ(GameInfo::internetVar(), online);
        EXPECT_EQ(monitor().internetCounter, online ? -79 : 251) << "the resume's check, then this frame's step";
    }
}

TEST_F(InternetManagerTest, PauseChecksFullyAndMarksTheBackgroundSoTheResumeShowsAnAppOpenAd) {
    monitorScene();
    frames(1);
    GameInfo::FullAdClicked() = 1;  // a banner was tapped, then the app went away
    GameInfo::AppBackground() = 0;
    pause(true);
    EXPECT_EQ(ads_->calls, Calls{"RequestAll"}) << "the pause runs a full check first";
    EXPECT_EQ(GameInfo::FullAdClicked(), 0);
    EXPECT_EQ(GameInfo::AppBackground(), 1);
    pause(false);
    runSeconds(0.12);
    EXPECT_EQ(ads_->calls.back(), "ShowAppOpen");
}

TEST_F(InternetManagerTest, TheResumeRoutineTestsTheMarkersAgainAndEndsWithTheScene) {
    monitorScene();
    frames(1);
    pause(true);
    pause(false);
    GameInfo::Show_AppOpenAd();  // something else showed one meanwhile: markers 0, 0
    ads_->calls.clear();
    runSeconds(0.12);
    EXPECT_TRUE(ads_->calls.empty());

    pause(true);
    pause(false);
    ads_->calls.clear();
    rt().loadScene("YeniAcilisEkran");
    runSeconds(0.12);
    EXPECT_TRUE(ads_->calls.empty());
}

}  // namespace
