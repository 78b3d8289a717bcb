// ReklamManager against the scripted ad service: what each operation loads,
// shows and destroys, what lands in GameInfo, the expiry of the app-open ad
// and the banner, and the log line of every ad event.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/reklam_manager.h"
#include "core/core_fixture.h"
#include "core/game_info.h"
#include "engine/object.h"
#include "platform/testing/scripted_ad_service.h"
#include "soundtest/resim_buton.h"

namespace {

using core::GameInfo;
using platform::AdFormat;
using Event = platform::ScriptedAdService::Event;

// This pair belongs together: the text is how the load log lines are expected to render this
// response, so a change to the id or the source must be made in both.
const platform::ResponseInfo kResponse{"resp-1", "Scripted"};
const std::string kResponseText = "Response ID: resp-1, Ad source: Scripted";

// Runs each test in a started core with the intro flag off. Tests drive the manager, answer its
// requests through the scripted service, run a frame, and then read GameInfo or the log.
class ReklamManagerTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        start();
        // Cleared after the start so that tests begin outside the intro. While this flag is true,
        // requesting all ads creates no banner, and helpers that answer a banner load would have
        // nothing to answer.
        GameInfo::uygulamaIlkAcilis() = false;
    }

    // Looked up on each call, so it follows a manager that a test puts into GameInfo. The cast is
    // unchecked and relies on GameInfo holding an ads::ReklamManager.
    ads::ReklamManager& manager() { return static_cast<ads::ReklamManager&>(*GameInfo::reklamManager()); }
    platform::ScriptedAdService& scripted() { return static_cast<platform::ScriptedAdService&>(*rt().services().ads); }
    // One frame stands between raising an answer or event on the service and checking what its
    // handler did. Checks of handler effects belong after this call.
    void drain() { frames(1); }

    // Every format requested and answered with an ad.
    void loadEverything() {
        // Needs the intro flag to be false, because the banner load answered below exists only if
        // this request also created a banner view.
        manager().RequestAllAdsAfterInternet();
        for (AdFormat f : {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded})
            ASSERT_TRUE(scripted().completeLoad(f, kResponse));
        ASSERT_TRUE(scripted().completeBannerLoad(GameInfo::bannerView(), kResponse));
        // All four answers are raised first and handled in one frame. A failed ASSERT here leaves
        // only this helper, so the calling test would still go on.
        drain();
        ASSERT_TRUE(GameInfo::interstitial() && GameInfo::rewardedAd() && GameInfo::_appOpenAd());
    }
    // Counts the loads of one format that are still unanswered; each comparison adds 0 or 1.
    // Banner loads are counted separately, through bannerLoadCount.
    int pending(AdFormat format) {
        int n = 0;
        for (auto& l : scripted().pendingLoads()) n += l.format == format;
        return n;
    }
    // Moves the unscaled clock without running a frame, so an expiry check made right afterwards
    // already sees the new time.
    void advanceSeconds(double s) { rt().time().unscaledTime += s; }
    // Lines logged from now on.
    std::vector<std::string> linesAfter(std::size_t mark) const {
        // The mark is a log size taken earlier in the same test, so it must not exceed the current
        // size.
        return {logLines.begin() + static_cast<long>(mark), logLines.end()};
    }
};

TEST_F(ReklamManagerTest, RequestAllConfiguresTheServiceAndLoadsEveryFormatWithTheConfiguredUnits) {
    manager().RequestAllAdsAfterInternet();
    EXPECT_TRUE(scripted().raiseAdEventsOnMainThread());
    const auto& config = scripted().requestConfiguration();
    EXPECT_EQ(config.tagForChildDirectedTreatment, std::optional<bool>(false));
    // The full list after a single request: the fixed first entry followed by the two configured
    // ids.
    const std::vector<std::string> once{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF",
                                        "FEDCBA9876543210FEDCBA9876543210"};
    EXPECT_EQ(config.testDeviceIds, once);

    // The order is checked as well as the content: app-open, interstitial, then rewarded. The
    // banner is absent from this list and is checked through its own view.
    auto loads = scripted().pendingLoads();
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[0].format, AdFormat::AppOpen);
    EXPECT_EQ(loads[0].unitId, "ca-app-pub-3940256099942544/9257395921");
    EXPECT_EQ(loads[1].format, AdFormat::Interstitial);
    EXPECT_EQ(loads[1].unitId, "ca-app-pub-3940256099942544/1033173712");
    EXPECT_EQ(loads[2].format, AdFormat::Rewarded);
    EXPECT_EQ(loads[2].unitId, "ca-app-pub-3940256099942544/5224354917");
    ASSERT_EQ(scripted().banners().size(), 1u);
    auto banner = scripted().banners()[0];
    EXPECT_EQ(banner.unitId(), "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(banner.position(), platform::AdPosition::Bottom);
    EXPECT_EQ(scripted().bannerLoadCount(banner), 1);

    // Every further call adds the two ids again; "SIMULATOR" stays first.
    manager().RequestAllAdsAfterInternet();
    // One fixed entry plus two ids for each of two calls gives 1 + 2 + 2 = 5, so index 3 holds the
    // first configured id for the second time.
    ASSERT_EQ(manager().deviceIds.size(), 5u);
    EXPECT_EQ(manager().deviceIds[0], "SIMULATOR");
    EXPECT_EQ(manager().deviceIds[3], once[1]);
    // The service receives the list as it stands, repeated ids included.
    EXPECT_EQ(scripted().requestConfiguration().testDeviceIds, manager().deviceIds);
}

TEST_F(ReklamManagerTest, DuringTheIntroNoBannerIsCreated) {
    GameInfo::uygulamaIlkAcilis() = true;
    manager().RequestAllAdsAfterInternet();
    // The intro holds back only the banner; the three full-screen formats are requested as usual.
    EXPECT_EQ(scripted().pendingLoads().size(), 3u);
    EXPECT_TRUE(scripted().banners().empty());
    EXPECT_FALSE(GameInfo::bannerView());
}

TEST_F(ReklamManagerTest, BannerIsSizedFromTheSafeAreaInDensityPixelsAndReplacedOnRecreation) {
    scripted().setDeviceScale(2.5f);
    // The odd width makes the rounding visible: 1001 / 2.5 is 400.4, and the size is asked for
    // 400.
    rt().setSafeArea(engine::Rect{0, 0, 1001, 1800});
    manager().CreateBannerView();
    auto first = GameInfo::bannerView();
    ASSERT_TRUE(first);
    EXPECT_EQ(first.size(), platform::anchoredAdaptiveBannerSize(400)) << "1001 / 2.5 truncated";
    ASSERT_TRUE(GameInfo::banner_expireTime());
    // The banner expires 100 seconds after its creation, in local time. The comparison is exact,
    // so no frame should be run between creating the view and checking it.
    EXPECT_EQ(GameInfo::banner_expireTime()->toSeconds(), rt().localNow().toSeconds() + 100);

    manager().CreateBannerView();
    // The first handle was kept from before the second creation, so it can show that the old view
    // was destroyed and not merely dropped from GameInfo.
    EXPECT_TRUE(first.isDestroyed());
    EXPECT_EQ(scripted().banners().size(), 1u);
    EXPECT_TRUE(GameInfo::bannerView());
    // Two creations give one line, because the first had no earlier view to remove.
    EXPECT_EQ(loggedCount("Hiding banner view."), 1);
}

TEST_F(ReklamManagerTest, BannerOperationsActOnlyOnAnExistingBanner) {
    // With no view yet, show, hide and destroy must all return without creating one or logging.
    // Only the load below is allowed to create it.
    manager().ShowAd_Banner();
    manager().HideAd_Banner();
    manager().HideAd_Banner_Destroy_Null();
    EXPECT_FALSE(logged("Showing banner view.") || logged("Hiding banner view."));

    manager().LoadAd_Banner();  // creates the missing view first
    auto banner = GameInfo::bannerView();
    ASSERT_TRUE(banner);
    EXPECT_EQ(scripted().bannerLoadCount(banner), 1);
    // Hiding keeps the same view, which can be shown again. Only the last operation destroys it
    // and empties the GameInfo handle.
    manager().HideAd_Banner();
    EXPECT_TRUE(scripted().bannerHidden(banner));
    manager().ShowAd_Banner();
    EXPECT_FALSE(scripted().bannerHidden(banner));
    manager().HideAd_Banner_Destroy_Null();
    EXPECT_TRUE(banner.isDestroyed());
    EXPECT_FALSE(GameInfo::bannerView());
}

TEST_F(ReklamManagerTest, LoadOutcomesAreLoggedAndOnlyAnAdIsKept) {
    // One row per format: how to start a load, how to tell whether an ad is held, and the log text
    // for each of the three possible answers.
    struct Case {
        AdFormat format;
        std::function<void()> load;
        std::function<bool()> held;
        std::string failed, unexpected, loaded;
    };
    // The texts are matched as written, including differences in capitals and spacing between
    // formats, so rewording a log line in the manager means changing its row here.
    const std::vector<Case> cases = {
        {AdFormat::Interstitial, [&] { manager().LoadAd_Interstitial(); },
         [] { return bool(GameInfo::interstitial()); }, "Interstitial ad failed to load an ad with error : no fill",
         "Unexpected error: Interstitial load event fired with null ad and null error.",
         "Interstitial ad loaded with response : " + kResponseText},
        {AdFormat::Rewarded, [&] { manager().LoadAd_Rewarded(); }, [] { return bool(GameInfo::rewardedAd()); },
         "Rewarded ad failed to load an ad with error : no fill",
         "Unexpected error: Rewarded load event fired with null ad and null error.",
         "Rewarded ad loaded with response : " + kResponseText},
        {AdFormat::AppOpen, [&] { manager().LoadAd_AppOpen(); }, [] { return bool(GameInfo::_appOpenAd()); },
         "app open ad failed to load an ad with error : no fill",
         "Unexpected error: app open ad load event fired with  null ad and null error.",
         "app open ad loaded with response : " + kResponseText},
    };
    // The answer that delivers an ad comes last on purpose. Run earlier, it would leave an ad held
    // and the two checks that nothing is held would no longer speak for the error and the empty
    // answer.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(platform::adFormatName(c.format)));
        c.load();
        scripted().failLoad(c.format, {platform::AdErrorCode::NoFill, "no fill"});
        drain();
        EXPECT_TRUE(logged(c.failed));
        EXPECT_FALSE(c.held());
        EXPECT_EQ(pending(c.format), 0) << "no retry after a failed load";

        // A new load is needed before each answer, since the previous answer used up the pending
        // one and a failure starts no other.
        c.load();
        scripted().completeLoadWithNothing(c.format);
        drain();
        EXPECT_TRUE(logged(c.unexpected));
        EXPECT_FALSE(c.held());

        c.load();
        scripted().completeLoad(c.format, kResponse);
        drain();
        EXPECT_TRUE(logged(c.loaded));
        EXPECT_TRUE(c.held());
    }
}

TEST_F(ReklamManagerTest, LoadingAgainDestroysTheHeldAdEvenIfNeverShown) {
    loadEverything();
    // Copies of the handles are taken first, because GameInfo no longer leads to these ads once
    // the new requests have destroyed them.
    auto interstitial = GameInfo::interstitial();
    auto rewarded = GameInfo::rewardedAd();
    manager().RequestInterstitial();
    manager().RequestRewardBasedVideo();
    EXPECT_TRUE(interstitial.empty());
    EXPECT_TRUE(rewarded.empty());
    EXPECT_TRUE(logged("Destroying interstitial ad."));
    EXPECT_TRUE(logged("Destroying rewarded ad."));
    // The loads from the setup were all answered, so the single pending one is the load started by
    // the new request.
    EXPECT_EQ(pending(AdFormat::Interstitial), 1);
    EXPECT_EQ(pending(AdFormat::Rewarded), 1);
}

TEST_F(ReklamManagerTest, TwoLoadsUnderWayKeepOnlyTheLastAd) {
    manager().LoadAd_Interstitial();
    manager().LoadAd_Interstitial();
    // Both answers arrive before the frame runs. The first ad is stored and then replaced by the
    // second, which must destroy it and not just overwrite the handle.
    scripted().completeLoad(AdFormat::Interstitial);
    scripted().completeLoad(AdFormat::Interstitial);
    drain();
    EXPECT_TRUE(GameInfo::interstitial());
    // Live banners count here too, so the expected 1 also relies on this test never creating a
    // banner.
    EXPECT_EQ(scripted().liveAds(), 1u) << "the ad replaced by the later answer is freed";
}

TEST_F(ReklamManagerTest, InterstitialShowOwesTheOneHintRewardOnlyWhenShown) {
    GameInfo::OdulAdet() = 1;
    // Starts at 0 so that a change to 1 can be traced to the show that really took place; the
    // attempt without an ad must leave it at 0.
    GameInfo::odulDurum() = 0;
    manager().ShowAd_Interstial();
    EXPECT_EQ(pending(AdFormat::Interstitial), 1) << "a show without an ad turns into a load";
    EXPECT_EQ(GameInfo::odulDurum(), 0);
    EXPECT_FALSE(GameInfo::gecisReklamGosteriliyor());

    scripted().completeLoad(AdFormat::Interstitial);
    drain();
    auto ad = GameInfo::interstitial();
    manager().ShowAd_Interstial();
    EXPECT_EQ(scripted().showCount(ad), 1);
    EXPECT_EQ(GameInfo::odulDurum(), 1) << "owed before the ad closes";
    EXPECT_TRUE(GameInfo::gecisReklamGosteriliyor());

    // Closed, it is replaced by a new load; a loaded one that cannot show is replaced too.
    scripted().raise(ad, Event::Closed);
    drain();
    EXPECT_TRUE(ad.empty());
    // Succeeds only because the close handler has already started a load; the test itself requests
    // none here.
    ASSERT_TRUE(scripted().completeLoad(AdFormat::Interstitial));
    drain();
    auto next = GameInfo::interstitial();
    // Separates holding an ad from being able to show it: the handle is still set, yet the show
    // must take the same path as having no ad.
    scripted().setCanShow(next, false);
    manager().ShowAd_Interstial();
    EXPECT_TRUE(next.empty()) << "a held ad that cannot show is replaced by a new load";
    EXPECT_EQ(pending(AdFormat::Interstitial), 1);
}

// Covers the rule that an ad on screen is owned by its display until it closes: no show, load or
// late answer may destroy or replace it, and no new load may begin.
TEST_F(ReklamManagerTest, AnAdOnScreenOutlivesEveryRequestAndTheNextLoadStartsWhenItCloses) {
    using Op = void (ads::ReklamManager::*)();
    struct Case {
        AdFormat format;
        Op load, show;
        // Converts each typed handle to the common one, so the loop can compare and raise events
        // on any format in the same way.
        platform::AdHandle (*held)();
    };
    const Case cases[] = {
        {AdFormat::Interstitial, &ads::ReklamManager::LoadAd_Interstitial, &ads::ReklamManager::ShowAd_Interstial,
         [] { return platform::AdHandle(GameInfo::interstitial()); }},
        {AdFormat::Rewarded, &ads::ReklamManager::LoadAd_Rewarded, &ads::ReklamManager::ShowAd_Rewarded,
         [] { return platform::AdHandle(GameInfo::rewardedAd()); }},
        {AdFormat::AppOpen, &ads::ReklamManager::LoadAd_AppOpen, &ads::ReklamManager::ShowAd_AppOpen,
         [] { return platform::AdHandle(GameInfo::_appOpenAd()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(platform::adFormatName(c.format)));
        auto& m = manager();
        // Two loads under way; the first answer is shown.
        (m.*c.load)();
        (m.*c.load)();
        // Answers one of the two loads. The other stays pending on purpose, to be answered later
        // while this ad is on screen.
        ASSERT_TRUE(scripted().completeLoad(c.format));
        drain();
        platform::AdHandle shown = c.held();
        (m.*c.show)();
        ASSERT_EQ(scripted().showCount(shown), 1);
        // Taken after the show, so the search for "Destroying" covers only what is logged while
        // the ad is on screen.
        std::size_t mark = logLines.size();

        // While it is on screen: asked to show again, to load, and the other load answers.
        (m.*c.show)();
        (m.*c.load)();
        ASSERT_TRUE(scripted().completeLoad(c.format));
        drain();
        EXPECT_FALSE(shown.empty()) << "the ad on screen is not destroyed";
        EXPECT_EQ(c.held(), shown);
        auto onScreen = scripted().displayState().fullScreen;
        ASSERT_TRUE(onScreen);
        EXPECT_EQ(onScreen->format, c.format);
        // Two loads were started and two answered, so 0 proves that the third load call, made
        // during the show, started nothing.
        EXPECT_EQ(pending(c.format), 0) << "no load starts while it is on screen";
        for (const auto& line : linesAfter(mark)) EXPECT_EQ(line.find("Destroying"), std::string::npos) << line;

        // Its own close ends it, and only then the next load starts.
        scripted().raise(shown, Event::Closed);
        drain();
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(pending(c.format), 1);
        // A live banner is counted as well. Closing the app-open ad can recreate the banner, so
        // the expected number is 1 when a view exists and 0 otherwise; the load just started has
        // no ad yet.
        EXPECT_EQ(scripted().liveAds(), GameInfo::bannerView() ? 1u : 0u) << "the late answer was freed too";
        // Ends the reload with an error, so this format leaves neither an ad nor a pending load
        // behind for the next row.
        ASSERT_TRUE(scripted().failLoad(c.format, {}));
        drain();
    }
}

TEST_F(ReklamManagerTest, RewardedShowsGrantTheFullOrTheReducedReward) {
    loadEverything();
    // This show leads to the reduced reward: a grant sets odulDurum but leaves OdulHakedildi
    // false. The plain show further down sets both.
    manager().ShowAd_Rewarded_InMiddle();
    auto ad = GameInfo::rewardedAd();
    EXPECT_EQ(scripted().showCount(ad), 1);
    ASSERT_TRUE(scripted().grantReward(ad, {"coins", 10}));
    drain();
    EXPECT_EQ(GameInfo::odulDurum(), 1);
    EXPECT_FALSE(GameInfo::OdulHakedildi()) << "the reduced reward only owes it";
    EXPECT_TRUE(logged("Rewarded ad granted a reward: 10 coins"));

    scripted().raise(ad, Event::Closed);
    drain();
    EXPECT_EQ(pending(AdFormat::Rewarded), 1) << "closing starts the next load";
    manager().ShowAd_Rewarded_InMiddle();  // nothing to show: nothing happens
    EXPECT_EQ(pending(AdFormat::Rewarded), 1);
    // Answers the load started by the close; the show without an ad just above added none.
    scripted().completeLoad(AdFormat::Rewarded);
    drain();

    // Reset so that the 1 expected below comes from the second grant and is not left over from the
    // first.
    GameInfo::odulDurum() = 0;
    EXPECT_TRUE(manager().CanShowRewardedAd());
    manager().ShowAd_Rewarded();
    // A fractional amount checks the number format: 2.5 is logged as "2.5", while the whole 10
    // above appears without decimals.
    ASSERT_TRUE(scripted().grantReward(GameInfo::rewardedAd(), {"coins", 2.5}));
    drain();
    EXPECT_EQ(GameInfo::odulDurum(), 1);
    EXPECT_TRUE(GameInfo::OdulHakedildi());
    EXPECT_TRUE(logged("Rewarded ad granted a reward: 2.5 coins"));
}

TEST_F(ReklamManagerTest, RewardedShowWithoutAnAdLoadsInstead) {
    EXPECT_FALSE(manager().CanShowRewardedAd());
    manager().ShowAd_Rewarded();
    // Unlike the InMiddle variant, which does nothing without an ad, this show falls back to
    // starting a load.
    EXPECT_EQ(pending(AdFormat::Rewarded), 1);
    EXPECT_FALSE(logged("Showing rewarded ad."));
}

TEST_F(ReklamManagerTest, AppOpenAdExpiresFourHoursAfterItLoaded) {
    writeScene("Listener", R"({"objects": [{"name": "AdLoadedStatus", "active": false}]})");
    loadScene("Listener");
    // The object starts inactive so that its activation by the load can be seen, which is why the
    // lookup has to include inactive objects.
    GameInfo::AdLoadedStatus() = rt().findIncludingInactive("AdLoadedStatus")->ref();
    manager().LoadAd_AppOpen();
    scripted().completeLoad(AdFormat::AppOpen);
    drain();
    EXPECT_TRUE(GameInfo::AdLoadedStatus()->activeSelf()) << "made active once an app-open ad loaded";
    EXPECT_TRUE(manager().Is_OpenAdAvailable());

    // Checks both sides of the limit: at 14399 seconds the ad is still available, at exactly 14400
    // it is not.
    advanceSeconds(4 * 3600 - 1);
    EXPECT_TRUE(manager().Is_OpenAdAvailable());
    advanceSeconds(1);
    EXPECT_FALSE(manager().Is_OpenAdAvailable());

    // Kept before the show, which destroys the expired ad. The handle then proves that it was
    // never shown and was freed, not left behind by the new load.
    auto expired = GameInfo::_appOpenAd();
    manager().ShowAd_AppOpen();
    EXPECT_EQ(scripted().showCount(expired), 0);
    EXPECT_TRUE(expired.empty());
    EXPECT_EQ(pending(AdFormat::AppOpen), 1);
    EXPECT_TRUE(GameInfo::bannerView()) << "outside the intro the banner is recreated";
    EXPECT_TRUE(logged("app open ReklamManager.ShowAd_AppOpen.ifnull.LoadAd_AppOpen"));
    // The host is made inactive on this path too, although no ad was shown.
    EXPECT_FALSE(GameInfo::AdLoadedStatus()->activeSelf());
}

TEST_F(ReklamManagerTest, AppOpenShowWithinTheTimeShowsAndDeactivatesTheListenerHost) {
    writeScene("Listener", R"({"objects": [{"name": "AdLoadedStatus"}]})");
    loadScene("Listener");
    // Here the object starts active, so the ordinary lookup finds it, and both the load and the
    // show happen with the host in place.
    GameInfo::AdLoadedStatus() = rt().find("AdLoadedStatus")->ref();
    loadEverything();
    auto ad = GameInfo::_appOpenAd();
    manager().ShowAd_AppOpen();
    EXPECT_EQ(scripted().showCount(ad), 1);
    EXPECT_TRUE(logged("Showing app open ad."));
    EXPECT_FALSE(GameInfo::AdLoadedStatus()->activeSelf());

    // Made active again because the show has already switched it off; otherwise the check after
    // the destroy would pass without the destroy doing anything.
    GameInfo::AdLoadedStatus()->setActive(true);
    manager().DestroyAd_AppOpen();
    EXPECT_TRUE(ad.empty());
    EXPECT_FALSE(GameInfo::AdLoadedStatus()->activeSelf());
    manager().DestroyAd_AppOpen();  // nothing held: only the host is made inactive
    // Two destroy calls, one line: the second call finds no ad to destroy.
    EXPECT_EQ(loggedCount("Destroying app open ad."), 1);
}

TEST_F(ReklamManagerTest, AppOpenClosedDuringTheIntroCreatesNoBannerUntilTheIntroAdWasShown) {
    GameInfo::uygulamaIlkAcilis() = true;
    // The intro flag stays true in both passes; only ilkAcilisReklamiGosterildi changes, so it
    // alone decides whether closing the ad creates a banner.
    for (bool introAdShown : {false, true}) {
        SCOPED_TRACE(introAdShown);
        GameInfo::ilkAcilisReklamiGosterildi() = introAdShown;
        // Clears any banner left from before, so the check further down sees only what this pass
        // created.
        manager().HideAd_Banner_Destroy_Null();
        manager().LoadAd_AppOpen();
        scripted().completeLoad(AdFormat::AppOpen);
        drain();
        // Set to 1 so that the 0 expected after the close must have been written by the handler.
        GameInfo::AppBackground() = 1;
        scripted().raise(GameInfo::_appOpenAd(), Event::Closed);
        drain();
        EXPECT_EQ(bool(GameInfo::bannerView()), introAdShown);
        EXPECT_EQ(GameInfo::AppBackground(), 0);
        EXPECT_EQ(pending(AdFormat::AppOpen), 1);
        // Uses up the reload started by the close. Left pending, it would be counted again in the
        // next pass, giving 2 instead of 1.
        scripted().failLoad(AdFormat::AppOpen, {});
        drain();
    }
}

TEST_F(ReklamManagerTest, FailedToOpenDiscardsTheAdAndStartsANewLoad) {
    loadEverything();
    // Starts at 1 so that the reset can be seen. It is checked once after the loop, when the
    // app-open row, the last one, has run.
    GameInfo::FullAdClicked() = 1;

    struct Case {
        AdFormat format;
        platform::AdHandle ad;
    };
    // The handles are copied into the table before any failure is raised, since each failure
    // handler discards the ad that GameInfo holds.
    const std::vector<Case> cases = {{AdFormat::Interstitial, GameInfo::interstitial()},
                                     {AdFormat::Rewarded, GameInfo::rewardedAd()},
                                     {AdFormat::AppOpen, GameInfo::_appOpenAd()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(platform::adFormatName(c.format)));
        scripted().raiseFailedToShow(c.ad, {platform::AdErrorCode::Internal, "broken"});
        drain();
        EXPECT_TRUE(c.ad.empty());
        EXPECT_EQ(pending(c.format), 1);
    }
    EXPECT_EQ(GameInfo::FullAdClicked(), 0) << "set by the app-open handler";
}

TEST_F(ReklamManagerTest, RewardedFailedToOpenDropsThePendingCharacterUnlock) {
    loadEverything();
    writeScene("Chars", R"({"objects": [{"name": "Char"}]})");
    loadScene("Chars");
    // A real component is needed because GameInfo keeps a typed reference to it, not a plain
    // object reference.
    auto* button = rt().find("Char")->addComponent<soundtest::ResimButon>();
    ASSERT_TRUE(button);
    GameInfo::videoIcinSecilenResimButon() = button->ref<soundtest::ResimButon>();
    // Makes the last check meaningful: the reference must be set before the failure, or finding it
    // empty afterwards would prove nothing.
    ASSERT_TRUE(GameInfo::videoIcinSecilenResimButon());
    scripted().raiseFailedToShow(GameInfo::rewardedAd(), {});
    drain();
    EXPECT_FALSE(GameInfo::videoIcinSecilenResimButon());
}

TEST_F(ReklamManagerTest, EveryAdEventLogsItsTextAndSetsItsMarkers) {
    loadEverything();
    // One row per event: the complete log output in order, and the values both markers should have
    // afterwards.
    struct Case {
        // A function and not a stored handle, so the ad is looked up in GameInfo when its row
        // runs.
        std::function<platform::AdHandle()> ad;
        Event event;
        std::vector<std::string> lines;
        int fullAdClicked, appBackground;  // -1: left alone
    };
    auto banner = [] { return platform::AdHandle(GameInfo::bannerView()); };
    auto interstitial = [] { return platform::AdHandle(GameInfo::interstitial()); };
    auto rewarded = [] { return platform::AdHandle(GameInfo::rewardedAd()); };
    auto appOpen = [] { return platform::AdHandle(GameInfo::_appOpenAd()); };
    // Row order matters. The Closed rows of the interstitial and rewarded ads come last because
    // closing destroys the ad and only starts a load, so later rows for that format would find no
    // ad. The 7 and 5 in some rows equal the starting values and mean unchanged, just like -1.
    const std::vector<Case> cases = {
        {banner, Event::Impression, {"Banner view recorded an impression."}, -1, -1},
        {banner, Event::Clicked, {"Banner view was clicked."}, 1, 0},
        {banner, Event::Opened, {"Banner view full screen content opened."}, -1, -1},
        {banner, Event::Closed, {"Banner view full screen content closed."}, -1, -1},
        {interstitial, Event::Impression, {"Interstitial ad recorded an impression."}, -1, -1},
        {interstitial, Event::Clicked, {"Interstitial ad was clicked."}, 1, 0},
        {interstitial, Event::Opened, {"Interstitial ad full screen content opened."}, -1, 0},
        {rewarded, Event::Impression, {"Rewarded ad recorded an impression."}, -1, -1},
        {rewarded, Event::Clicked, {"app open BANNER-CONTROL ARKA PLANDA-23 1, 0", "Rewarded ad was clicked."}, 1, 0},
        {rewarded,
         Event::Opened,
         {"app open BANNER-CONTROL ARKA PLANDA-24 7, 0", "Rewarded ad full screen content opened."},
         7,
         0},
        {appOpen, Event::Impression, {"app open ad recorded an impression."}, -1, -1},
        {appOpen, Event::Clicked, {"app open ad was clicked."}, 7, 5},
        {appOpen, Event::Opened, {"app open ad full screen content opened."}, -1, -1},
        // Closing reloads the format; the texts are checked before that load's own lines.
        {interstitial,
         Event::Closed,
         {"Destroying interstitial ad.", "Loading interstitial ad.", "Interstitial ad full screen content closed."},
         -1,
         -1},
        {rewarded,
         Event::Closed,
         {"Rewarded ad full screen content closed.", "Destroying rewarded ad.", "Loading rewarded ad."},
         -1,
         -1},
    };
    for (const auto& c : cases) {
        // Neither 7 nor 5 is a value the handlers write, which is 0 or 1, so an untouched marker
        // can be told from a written one. The rewarded lines print both markers: a click gives "1,
        // 0", an opening "7, 0", as it resets only the second.
        GameInfo::FullAdClicked() = 7;
        GameInfo::AppBackground() = 5;
        auto ad = c.ad();
        ASSERT_TRUE(ad) << c.lines.back();
        std::size_t mark = logLines.size();
        scripted().raise(ad, c.event);
        drain();
        // Compares the whole list, so an extra, missing or reordered line fails. The order differs
        // by format: the interstitial logs its close after the reload has begun, the rewarded ad
        // before.
        EXPECT_EQ(linesAfter(mark), c.lines);
        EXPECT_EQ(GameInfo::FullAdClicked(), c.fullAdClicked == -1 ? 7 : c.fullAdClicked) << c.lines.back();
        EXPECT_EQ(GameInfo::AppBackground(), c.appBackground == -1 ? 5 : c.appBackground) << c.lines.back();
    }
}

TEST_F(ReklamManagerTest, PaidAndLoadEventsOfEveryFormatAreLogged) {
    manager().RequestAllAdsAfterInternet();
    auto banner = GameInfo::bannerView();
    // A failed load leaves the view in place, and the same handle is loaded again and answered
    // further down.
    scripted().failBannerLoad(banner, {platform::AdErrorCode::NoFill, "no fill"});
    drain();
    EXPECT_TRUE(logged("Banner view failed to load an ad with error : no fill"));
    EXPECT_EQ(scripted().bannerLoadCount(banner), 1) << "no retry";
    // Answered without a response, and handled only in the frame after the banner is loaded again,
    // so all the answers are processed together.
    for (AdFormat f : {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded}) scripted().completeLoad(f);
    manager().LoadAd_Banner();
    scripted().completeBannerLoad(banner);
    drain();
    EXPECT_TRUE(logged("Banner view loaded an ad with response : "));

    // The amount is too large for 32 bits and must be logged in full, as the raw number and
    // without scaling.
    const platform::AdValue value{1234567890123, "EUR"};
    scripted().raisePaid(GameInfo::bannerView(), value);
    scripted().raisePaid(GameInfo::interstitial(), value);
    scripted().raisePaid(GameInfo::rewardedAd(), value);
    scripted().raisePaid(GameInfo::_appOpenAd(), value);
    drain();
    for (const char* subject : {"Banner view", "Interstitial ad", "Rewarded ad", "app open ad"})
        EXPECT_TRUE(logged(std::string(subject) + " paid 1234567890123 EUR.")) << subject;

    manager().LogResponseInfo();
    // With every format loaded, the last line this call logs is an empty one.
    EXPECT_EQ(logLines.back(), "");
}

TEST_F(ReklamManagerTest, HandlersOfAFormerManagerDoNothing) {
    manager().LoadAd_Interstitial();
    // Replaces the manager while its load is still pending. The service can still answer that
    // load, so the old handler does run or is dropped, but it must neither store the ad nor log
    // it.
    GameInfo::reklamManager() = std::make_shared<ads::ReklamManager>();
    scripted().completeLoad(AdFormat::Interstitial);
    drain();
    EXPECT_FALSE(GameInfo::interstitial());
    EXPECT_FALSE(logged("Interstitial ad loaded with response : "));
}

}  // namespace
