// The reward side of the ad pacing: the hint poller's reward kinds and its
// 51-frame period, the get-reward control, the reward triggers of screen
// controls, and the app-state listener that shows app-open ads on return.
#include <gtest/gtest.h>

#include "ads/for_app_open_ad.h"
#include "ads/odul_goster.h"
#include "ads/odul_islemler.h"
#include "core/core_fixture.h"
#include "core/game_info.h"
#include "engine/object.h"
#include "framework/currency/currency_manager.h"
#include "framework/framework_components.h"
#include "platform/devices/ad_service.h"

namespace {

using core::GameInfo;

// Fixture with a currency manager that starts at 0 hints, a poller holding both reward components,
// and a get-reward control that starts inactive. The tests set the GameInfo values directly and
// then step frames, so each expectation falls at a known point of the poller's period.
class RewardPacing : public coretest::CoreTest {
protected:
    // The scene text must be written before it is loaded, and the framework components registered
    // before loadScene, because the scene names framework.CurrencyManager. The last frame lets the
    // components start, so each test begins with the counter at 1.
    void SetUp() override {
        CoreTest::SetUp();
        writeScene("Coloring", R"({"objects": [
          {"name": "Managers", "components": [{"type": "framework.CurrencyManager",
             "currencyInfos": [{"id": "hints", "startingAmount": 0}]}]},
          {"name": "Poller", "components": [{"type": "OdulGoster"},
             {"type": "OdulIslemler", "odulAlButon": {"ref": "GetReward"}}]},
          {"name": "GetReward", "active": false}]})");
        start();
        Quillon::registerFrameworkComponents(rt());
        loadScene("Coloring");
        ads = &fakeAds();
        frames(1);  // starts; the poller's counter is 1
    }
    int hints() { return Quillon::CurrencyManager::Instance()->GetAmount("hints"); }
    ads::OdulIslemler& poller() { return *rt().find("Poller")->getComponent<ads::OdulIslemler>(); }
    // Looks among inactive objects too, since the control is hidden for much of each test and a
    // plain find would not return it.
    engine::Object& getReward() { return *rt().findIncludingInactive("GetReward"); }
    // Runs frames until the poller's next test has run.
    void untilNextTest() { frames(ads::OdulIslemler::kFramesBetweenTests + 1 - poller().counter); }

    // Set in SetUp and not owned here; the tests use it to switch ad readiness and to count shows.
    coretest::FakeReklamManager* ads = nullptr;
};

TEST_F(RewardPacing, EachRewardKindIsGrantedOnlyUnderItsOwnConditions) {
    struct Case {
        int odulAdet, odulDurum;
        bool controlShown, control1;
        int hintsGiven, odulDurumAfter, odulAdetAfter;
        bool controlShownAfter;
    };
    const Case cases[] = {
        {3, 1, false, false, 3, 0, 0, false},  // a video's reward (also a character unlock's)
        {1, 1, false, false, 1, 0, 0, false},  // an interstitial worth one hint
        {3, 0, false, false, 0, 0, 3, false},  // nothing owed
        {2, 1, true, true, 2, 0, 0, false},    // through the get-reward control, which the grant hides
        {2, 1, false, true, 0, 1, 2, false},   // control hidden: stays owed
        {2, 1, true, false, 0, 1, 2, true},    // control1 off: stays owed
        {0, 1, false, false, 0, 1, 0, false},  // after a grant: any owed flag is ignored
        {4, 1, false, false, 0, 1, 4, false},
    };
    // The rows share one running scene, so each sets all four inputs again and compares hints with
    // the balance before it. The grants add up: 3, then 1, then 2 more. After the first row the
    // balance never returns to 0, so the poller has no empty balance that would make it offer the
    // control by itself.
    for (const Case& c : cases) {
        const int before = hints();
        GameInfo::OdulAdet() = c.odulAdet;
        GameInfo::odulDurum() = c.odulDurum;
        getReward().setActive(c.controlShown);
        poller().control1 = c.control1;
        // Runs up to exactly one test of the poller. Row {2, 1, true, true} ends there with 2 more
        // hints, both values at 0 and the control hidden, while with control1 off the same 2/1
        // stays as it was.
        untilNextTest();
        const std::string label = std::to_string(c.odulAdet) + "/" + std::to_string(c.odulDurum);
        EXPECT_EQ(hints() - before, c.hintsGiven) << label;
        EXPECT_EQ(GameInfo::odulDurum(), c.odulDurumAfter) << label;
        EXPECT_EQ(GameInfo::OdulAdet(), c.odulAdetAfter) << label;
        EXPECT_EQ(getReward().activeSelf(), c.controlShownAfter) << label;
    }
}

TEST_F(RewardPacing, TheGrantTestRunsOnEvery51stFrame) {
    // Lines the test up with the start of a period; without it the counter would stand at 1 and
    // the grant would come one frame early.
    untilNextTest();
    GameInfo::OdulAdet() = 3;
    GameInfo::odulDurum() = 1;
    // One frame short of the period, so the reward set above must still be owed.
    frames(50);
    EXPECT_EQ(hints(), 0);
    frames(1);
    EXPECT_EQ(hints(), 3);
    // Both values have to be set again because the first grant put them back to 0. The balance
    // then goes from 3 to 4, which shows that the period repeats and is not just an initial delay.
    GameInfo::OdulAdet() = 1;
    GameInfo::odulDurum() = 1;
    frames(50);
    EXPECT_EQ(hints(), 3);
    frames(1);
    EXPECT_EQ(hints(), 4);
}

TEST_F(RewardPacing, GetRewardControlShowsOncePerGrantCycleWhenOutOfHintsWithAVideoReady) {
    // Hints are already 0 here, so the missing video is the one thing that keeps the control
    // hidden.
    ads->rewardedReady = false;
    untilNextTest();
    EXPECT_FALSE(getReward().activeSelf()) << "no video ready";
    ads->rewardedReady = true;
    untilNextTest();
    EXPECT_TRUE(getReward().activeSelf());
    // Showing the control turns control1 on, which the grant of a 2-hint reward needs, and leaves
    // control2 off.
    EXPECT_TRUE(poller().control1);
    EXPECT_FALSE(poller().control2);

    // The player watches the video the control offers: two hints.
    auto& goster = *rt().find("Poller")->getComponent<ads::OdulGoster>();
    // Sets the next reward to 2 and shows the video. With the control visible and control1 on,
    // this meets the conditions of the 2-hint kind.
    goster.OdulluVideoGoster("2");
    EXPECT_EQ(ads->rewardedShows, 1);
    GameInfo::odulDurum() = 1;  // the video granted its reward
    untilNextTest();
    EXPECT_EQ(hints(), 2);
    EXPECT_FALSE(getReward().activeSelf());

    // Hints spent again: the control comes back only after the next grant cycle started.
    Quillon::CurrencyManager::Instance()->TrySpend("hints", 2);
    untilNextTest();
    EXPECT_TRUE(getReward().activeSelf());
}

TEST_F(RewardPacing, RewardTriggersSetWhatTheNextRewardIsWorth) {
    auto& goster = *rt().find("Poller")->getComponent<ads::OdulGoster>();
    // 0 and 4 are whole numbers just outside the accepted values, and 2x starts with a valid
    // digit, so reading only the leading number would be caught. OdulAdet is put back to 3 on each
    // pass, so a rejected text must leave exactly that value.
    for (const char* bad : {"", "x", "0", "4", "2x", "-1"}) {
        GameInfo::OdulAdet() = 3;
        goster.OdulluVideoGoster(std::string(bad));
        EXPECT_EQ(GameInfo::OdulAdet(), 3) << bad;
    }
    EXPECT_EQ(ads->rewardedShows, 0);
    goster.OdulluVideoGoster(std::string("1"));
    EXPECT_EQ(GameInfo::OdulAdet(), 1);
    EXPECT_EQ(ads->rewardedShows, 1);

    // Starts from 3 so that the change to 1 is visible: an interstitial is worth one hint whatever
    // was set before. It also counts as one more interstitial opportunity, compared with the count
    // read just before.
    GameInfo::OdulAdet() = 3;
    const int opportunities = GameInfo::GecisReklamGosterimAdedi();
    goster.Odullu_GecisGoster();
    EXPECT_EQ(GameInfo::OdulAdet(), 1);
    EXPECT_EQ(GameInfo::GecisReklamGosterimAdedi(), opportunities + 1);
    EXPECT_EQ(ads->interstitialShows, 1);
}

TEST_F(RewardPacing, WithoutTheHintsCurrencyTheGrantIsLostButConsumed) {
    writeScene("Bare", R"({"objects": [{"name": "Poller", "components": [{"type": "OdulIslemler"}]}]})");
    loadScene("Bare");
    // This scene has neither a currency manager nor a control for the poller to refer to. The new
    // poller's first test must still clear both values, so a reward that can't be paid out does
    // not stay owed.
    GameInfo::OdulAdet() = 3;
    GameInfo::odulDurum() = 1;
    frames(ads::OdulIslemler::kFramesBetweenTests + 1);
    EXPECT_EQ(GameInfo::odulDurum(), 0);
    EXPECT_EQ(GameInfo::OdulAdet(), 0);
}

// Fixture whose listener object starts inactive, so a test decides when it starts. The second
// scene exists to be loaded over the first and show that the listener survives.
class AppStateListener : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        writeScene("Intro", R"({"objects": [{"name": "ForAppOpenAd", "active": false,
                                            "components": [{"type": "ForAppOpenAd"}]}]})");
        writeScene("Other", R"({"objects": [{"name": "Something"}]})");
        start();
        loadScene("Intro");
        ads = &fakeAds();
    }
    // Runs a frame after the report so that listeners have handled it before the caller checks
    // anything.
    void report(platform::AppState s) {
        rt().services().ads->reportAppState(s);
        frames(1);
    }
    coretest::FakeReklamManager* ads = nullptr;
};

TEST_F(AppStateListener, ListensOnlyOnceStartedAndShowsAnAvailableAdOnReturn) {
    // An ad is available from the outset, so the missing show below can only come from the
    // listener not having started.
    ads->openAdAvailable = true;
    report(platform::AppState::Foreground);
    EXPECT_EQ(ads->appOpenShows, 0) << "not started yet";
    EXPECT_TRUE(GameInfo::AdLoadedStatus().empty());

    // Activating is not enough by itself; the frame that follows runs the start, which also
    // records the object in AdLoadedStatus.
    rt().findIncludingInactive("ForAppOpenAd")->setActive(true);
    frames(1);
    EXPECT_EQ(GameInfo::AdLoadedStatus().get(), rt().find("ForAppOpenAd"));
    loadScene("Other");
    ASSERT_TRUE(rt().find("ForAppOpenAd")) << "kept across scene loads";

    report(platform::AppState::Background);
    EXPECT_TRUE(logged("App State changed to : Background"));
    EXPECT_EQ(ads->appOpenShows, 0);
    report(platform::AppState::Foreground);
    EXPECT_TRUE(logged("App State changed to : Foreground"));
    EXPECT_EQ(ads->appOpenShows, 1);
    // With no ad available a return to the foreground shows nothing, so the count stays at 1.
    ads->openAdAvailable = false;
    report(platform::AppState::Foreground);
    EXPECT_EQ(ads->appOpenShows, 1);

    // Switched off by the ad manager, it still listens.
    rt().find("ForAppOpenAd")->setActive(false);
    ads->openAdAvailable = true;
    report(platform::AppState::Foreground);
    EXPECT_EQ(ads->appOpenShows, 2);

    // Once destroyed it no longer does.
    rt().destroy(*rt().findIncludingInactive("ForAppOpenAd"));
    // Lets the destruction take effect before the next report. An ad is still available, so a
    // count that stays at 2 means the listener is gone.
    frames(1);
    report(platform::AppState::Foreground);
    EXPECT_EQ(ads->appOpenShows, 2);
}

}  // namespace
