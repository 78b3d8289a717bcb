/*
 * Checks an ad service that answers only when the test tells it to. A load waits until a complete
 * or fail call takes the oldest one of its format; the answer, like a raised event, reaches its
 * callback at the next drain of the main-thread queue. What is on screen changes at the call
 * itself, before the drain.
 */
#include "platform/testing/scripted_ad_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::AdFormat;
using platform::AppOpenAd;
using platform::InterstitialAd;
using platform::RewardedAd;
using platform::ScriptedAdService;
using Event = platform::ScriptedAdService::Event;

// The service is built from the queue, so the queue must be declared first; it is then also
// destroyed last.
struct ScriptedFixture : ::testing::Test {
    platform::MainThreadQueue queue;
    ScriptedAdService ads{queue};
};

TEST_F(ScriptedFixture, LoadsWaitForTheTestAndAnswerOldestFirstAtTheDrain) {
    std::vector<std::string> answers;
    // Turns an answer into one string: the ad's unit id, else the error's message, else "nothing"
    // when both are empty. The name is copied because the callback runs long after note() has
    // returned.
    auto note = [&](const std::string& who) {
        return [&answers, who](InterstitialAd ad, std::optional<platform::AdError> error) {
            answers.push_back(who + (ad ? " ad " + ad.unitId() : error ? " error " + error->message : " nothing"));
        };
    };
    ads.loadInterstitial("u1", {}, note("first"));
    ads.loadAppOpen("open", {}, [](AppOpenAd, auto) {});
    ads.loadInterstitial("u2", {}, note("second"));
    ads.loadInterstitial("u3", {}, note("third"));
    ASSERT_EQ(ads.pendingLoads().size(), 4u);
    EXPECT_EQ(ads.pendingLoads()[1].format, AdFormat::AppOpen);

    // Three of the four waiting loads are interstitials: the calls take u1, u2 and u3 in turn. The
    // fourth call finds none, although the app-open load still waits.
    EXPECT_TRUE(ads.completeLoad(AdFormat::Interstitial));
    EXPECT_TRUE(ads.failLoad(AdFormat::Interstitial, {platform::AdErrorCode::NoFill, "no fill"}));
    EXPECT_TRUE(ads.completeLoadWithNothing(AdFormat::Interstitial));
    EXPECT_FALSE(ads.completeLoad(AdFormat::Interstitial)) << "none left";
    EXPECT_FALSE(ads.completeLoad(AdFormat::Rewarded));
    EXPECT_TRUE(answers.empty());
    queue.drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"first ad u1", "second error no fill", "third nothing"}));
    EXPECT_EQ(ads.pendingLoads().size(), 1u);
}

TEST_F(ScriptedFixture, ShowRecordsAndRewardAndEventsComeOnlyWhenScripted) {
    RewardedAd ad;
    ads.loadRewarded("r", {}, [&](RewardedAd a, auto) { ad = a; });
    ads.completeLoad(AdFormat::Rewarded, {"resp-1", "Scripted"});
    queue.drain();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad.responseInfo().responseId, "resp-1");
    EXPECT_FALSE(ads.grantReward(ad, {"hints", 2})) << "not shown yet";

    std::vector<std::string> seen;
    ad.onOpened([&] { seen.push_back("opened"); });
    auto closedId = ad.onClosed([&] { seen.push_back("closed"); });
    ad.onPaid([&](platform::AdValue v) { seen.push_back("paid " + std::to_string(v.valueMicros)); });
    ad.onFailedToShow([&](platform::AdError e) { seen.push_back("failed " + e.message); });

    EXPECT_TRUE(ad.canShowAd());
    ad.show([&](platform::Reward r) { seen.push_back("reward " + r.type); });
    EXPECT_EQ(ads.showCount(ad), 1);
    // Showing uses the ad up; it stays unshowable until setCanShow() says otherwise at the end of
    // the test.
    EXPECT_FALSE(ad.canShowAd());
    ASSERT_TRUE(ads.displayState().fullScreen);
    queue.drain();
    EXPECT_TRUE(seen.empty()) << "the scripted service raises nothing by itself";

    ads.raise(ad, Event::Opened);
    ads.raisePaid(ad, {1500, "EUR"});
    EXPECT_TRUE(ads.grantReward(ad, {"hints", 2}));
    ads.raise(ad, Event::Closed);
    ads.raiseFailedToShow(ad, {platform::AdErrorCode::Internal, "x"});
    // Closed is raised once before and once after the removal, yet neither reaches the list: what
    // counts is whether the listener is still registered at the drain.
    ad.removeListener(closedId);
    ads.raise(ad, Event::Closed);
    EXPECT_TRUE(seen.empty());
    queue.drain();
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "paid 1500", "reward hints", "failed x"}))
        << "listeners removed before the drain are not called";
    EXPECT_FALSE(ads.displayState().fullScreen);

    ads.setCanShow(ad, true);
    EXPECT_TRUE(ad.canShowAd());
}

TEST_F(ScriptedFixture, AnAdIsOnScreenAndTakesTheBackKeyFromItsShowUntilItClosesOrFailsToShow) {
    for (bool closes : {true, false}) {
        SCOPED_TRACE(closes ? "closed" : "failed to show");
        InterstitialAd ad;
        ads.loadInterstitial("i", {}, [&](InterstitialAd a, auto) { ad = a; });
        ads.completeLoad(AdFormat::Interstitial);
        queue.drain();
        ASSERT_TRUE(ad);
        // Both rounds share one service, so the count carries over and is compared with its value
        // at the start of the round. Of the three takeBackKey() calls in a round, just the one
        // made while the ad shows raises it.
        int taken = ads.backKeysTaken();
        EXPECT_FALSE(ad.isShowing());
        EXPECT_FALSE(ads.takeBackKey());
        ad.show();
        EXPECT_TRUE(ad.isShowing());
        EXPECT_TRUE(ads.takeBackKey()) << "counted, nothing closed";
        EXPECT_TRUE(ad.isShowing());
        if (closes) ads.raise(ad, Event::Closed);
        else ads.raiseFailedToShow(ad, {});
        EXPECT_FALSE(ad.isShowing());
        EXPECT_FALSE(ads.displayState().fullScreen);
        EXPECT_FALSE(ads.takeBackKey());
        EXPECT_EQ(ads.backKeysTaken(), taken + 1);
        queue.drain();
    }
}

TEST_F(ScriptedFixture, BannersRecordLoadsHidesAndDestroys) {
    auto banner = ads.createBannerView("b", {320, 50}, platform::AdPosition::Bottom);
    EXPECT_FALSE(ads.completeBannerLoad(banner)) << "no load asked for";
    std::vector<std::string> seen;
    banner.onLoaded([&] { seen.push_back("loaded"); });
    banner.onLoadFailed([&](platform::AdError e) { seen.push_back("failed " + e.message); });
    banner.load({});
    banner.load({});
    // Counts the load() calls, whether answered or not.
    EXPECT_EQ(ads.bannerLoadCount(banner), 2);
    EXPECT_TRUE(ads.failBannerLoad(banner, {platform::AdErrorCode::Network, "offline"}));
    banner.load({});
    EXPECT_TRUE(ads.completeBannerLoad(banner));
    queue.drain();
    EXPECT_EQ(seen, (std::vector<std::string>{"failed offline", "loaded"}));
    EXPECT_EQ(ads.displayState().banners.size(), 1u);

    // A hidden banner leaves the display state but remains in banners() until it is destroyed.
    banner.hide();
    EXPECT_TRUE(ads.bannerHidden(banner));
    EXPECT_TRUE(ads.displayState().banners.empty());

    ASSERT_EQ(ads.banners().size(), 1u);
    EXPECT_TRUE(ads.banners()[0] == banner);
    banner.destroy();
    EXPECT_TRUE(banner.isDestroyed());
    EXPECT_TRUE(ads.banners().empty());
    EXPECT_EQ(ads.liveAds(), 0u);
    ads.raise(banner, Event::Clicked);  // on a destroyed ad: nothing
    // Nothing is pending, so the event was dropped when raised, not merely ignored at delivery.
    EXPECT_EQ(queue.pending(), 0u);
}

TEST_F(ScriptedFixture, HandlesOfAnotherServiceAreNotScripted) {
    platform::MainThreadQueue otherQueue;
    ScriptedAdService other(otherQueue);
    auto foreign = other.createBannerView("b", {320, 50}, platform::AdPosition::Bottom);
    foreign.load({});
    // The banner does have a load waiting, as its own service proves below, so the refusal comes
    // from the handle belonging elsewhere.
    EXPECT_FALSE(ads.completeBannerLoad(foreign));
    EXPECT_EQ(ads.bannerLoadCount(foreign), 0);
    EXPECT_TRUE(other.completeBannerLoad(foreign));
}

}  // namespace
