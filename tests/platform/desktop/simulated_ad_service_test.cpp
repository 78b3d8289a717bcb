#include "platform/desktop/simulated_ad_service.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "platform/testing/test_reachability.h"

namespace {

using platform::AdErrorCode;
using platform::AdFill;
using platform::AdFormat;
using platform::AdPosition;
using platform::InterstitialAd;
using platform::RewardedAd;

// A simulator on a clock the test moves; the frame loop is update() + drain().
struct SimulatorFixture : ::testing::Test {
    double clock = 0;
    platform::MainThreadQueue queue;
    platform::TestReachability reachability;
    std::unique_ptr<platform::SimulatedAdService> ads;
    std::vector<std::string> events;

    void SetUp() override { make({}); }

    void make(platform::SimulatedAdOptions options) {
        options.clock = [this] { return clock; };
        options.loadSeconds = 1.0;
        options.slowLoadSeconds = 8.0;
        options.rewardSeconds = 3.0;
        options.reward = {"hints", 3};
        ads = std::make_unique<platform::SimulatedAdService>(queue, reachability, options,
                                                             [](int, std::string_view) {});
    }

    void frameAt(double t) {
        clock = t;
        ads->update();
        queue.drain();
    }

    // Records every event of the ad as "name" strings.
    template <class Ad>
    void record(Ad& ad, const std::string& name) {
        ad.onOpened([this, name] { events.push_back(name + " opened"); });
        ad.onClosed([this, name] { events.push_back(name + " closed"); });
        ad.onImpression([this, name] { events.push_back(name + " impression"); });
        ad.onClicked([this, name] { events.push_back(name + " clicked"); });
        ad.onPaid([this, name](platform::AdValue v) { events.push_back(name + " paid " + v.currencyCode); });
        if constexpr (std::is_base_of_v<platform::FullScreenAd, Ad>) {
            ad.onFailedToShow(
                [this, name](platform::AdError e) { events.push_back(name + " failed to show: " + e.message); });
        }
    }

    InterstitialAd loadedInterstitial() {
        InterstitialAd held;
        ads->loadInterstitial("inter-unit", {}, [&](InterstitialAd ad, auto) { held = ad; });
        frameAt(clock + 1.0);
        return held;
    }
};

struct LoadCase {
    const char* what;
    AdFill fill;
    bool reachable;
    double quietUntil;  // nothing arrives before this time
    double answeredBy;
    std::optional<AdErrorCode> error;
};

TEST_F(SimulatorFixture, LoadOutcomeFollowsFillModeAndNetwork) {
    const LoadCase cases[] = {
        {"fill", AdFill::Fill, true, 0.99, 1.0, std::nullopt},
        {"no fill", AdFill::NoFill, true, 0.99, 1.0, AdErrorCode::NoFill},
        {"slow", AdFill::Slow, true, 7.9, 8.0, std::nullopt},
        {"no network", AdFill::Fill, false, 0.0, 0.0, AdErrorCode::Network},
    };
    for (const auto& c : cases) {
        clock = 0;
        platform::SimulatedAdOptions options;
        options.fill = c.fill;
        make(options);
        reachability.set(c.reachable);
        bool answered = false;
        RewardedAd held;
        std::optional<platform::AdError> error;
        ads->loadRewarded("reward-unit", {}, [&](RewardedAd ad, std::optional<platform::AdError> e) {
            answered = true;
            held = ad;
            error = e;
        });
        EXPECT_FALSE(answered) << c.what << ": answered inside the call";
        if (c.quietUntil > 0) {
            frameAt(c.quietUntil);
            EXPECT_FALSE(answered) << c.what << ": answered too early";
        }
        clock = c.answeredBy;
        ads->update();
        EXPECT_FALSE(answered) << c.what << ": answered before the drain";
        queue.drain();
        ASSERT_TRUE(answered) << c.what;
        if (c.error) {
            EXPECT_FALSE(held) << c.what;
            ASSERT_TRUE(error) << c.what;
            EXPECT_EQ(error->code, *c.error) << c.what;
        } else {
            EXPECT_FALSE(error) << c.what;
            ASSERT_TRUE(held) << c.what;
            EXPECT_TRUE(held.canShowAd());
            EXPECT_EQ(held.unitId(), "reward-unit");
            EXPECT_FALSE(held.responseInfo().text().empty());
        }
    }
    EXPECT_EQ(platform::parseAdFill("nofill"), AdFill::NoFill);
    EXPECT_EQ(platform::parseAdFill("slow"), AdFill::Slow);
    EXPECT_EQ(platform::parseAdFill("fill"), AdFill::Fill);
    EXPECT_EQ(platform::parseAdFill("lots"), std::nullopt);
}

TEST_F(SimulatorFixture, ShownInterstitialStaysOnScreenUntilClosed) {
    InterstitialAd ad = loadedInterstitial();
    ASSERT_TRUE(ad);
    record(ad, "i");
    ad.show();
    EXPECT_TRUE(events.empty()) << "events wait for the drain";
    frameAt(clock);
    EXPECT_EQ(events, (std::vector<std::string>{"i opened", "i impression", "i paid USD"}));
    auto state = ads->displayState();
    ASSERT_TRUE(state.fullScreen);
    EXPECT_EQ(state.fullScreen->format, AdFormat::Interstitial);
    EXPECT_TRUE(state.fullScreen->closable);
    EXPECT_FALSE(ad.canShowAd()) << "an ad is shown once";

    frameAt(clock + 100);
    EXPECT_EQ(events.size(), 3u);
    ASSERT_TRUE(ads->displayState().fullScreen);
    EXPECT_TRUE(ads->close());
    EXPECT_FALSE(ads->close()) << "nothing left to close";
    frameAt(clock);
    EXPECT_EQ(events.back(), "i closed");
    EXPECT_FALSE(ads->displayState().fullScreen);

    ad.show();
    frameAt(clock);
    EXPECT_EQ(events.back(), "i failed to show: The ad has already been shown.");
}

TEST_F(SimulatorFixture, RewardedAdCountsDownGrantsTheRewardAndOnlyThenCanBeClosed) {
    RewardedAd ad;
    ads->loadRewarded("r", {}, [&](RewardedAd a, auto) { ad = a; });
    frameAt(1.0);
    ASSERT_TRUE(ad);
    record(ad, "r");
    ad.show([&](platform::Reward reward) {
        events.push_back("reward " + std::to_string(int(reward.amount)) + " " + reward.type);
    });
    frameAt(1.0);
    auto state = ads->displayState().fullScreen;
    ASSERT_TRUE(state);
    EXPECT_DOUBLE_EQ(state->countdownSeconds, 3.0);
    EXPECT_FALSE(state->closable);
    EXPECT_FALSE(ads->close()) << "no close button during the countdown";
    frameAt(3.9);
    EXPECT_EQ(events, (std::vector<std::string>{"r opened", "r impression", "r paid USD"}));
    frameAt(4.0);
    EXPECT_EQ(events.back(), "reward 3 hints");
    EXPECT_TRUE(ads->displayState().fullScreen->closable);
    EXPECT_TRUE(ads->close());
    frameAt(4.0);
    EXPECT_EQ(events.back(), "r closed");
}

TEST_F(SimulatorFixture, TheBackKeyIsTheFullScreenAdsAndClosesItOnlyOnceItMayClose) {
    EXPECT_FALSE(ads->takeBackKey()) << "no ad on screen: the key is the app's";
    // Shows the ad, presses back during it, and expects it closed by the key once closable.
    auto check = [&](auto ad, const std::string& name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(ad);
        events.clear();
        record(ad, name);
        constexpr bool rewarded = std::is_same_v<decltype(ad), RewardedAd>;
        if constexpr (rewarded) ad.show([&](platform::Reward) { events.push_back(name + " reward"); });
        else ad.show();
        EXPECT_TRUE(ad.isShowing()) << "on screen from the show";
        frameAt(clock);
        if constexpr (rewarded) {
            EXPECT_TRUE(ads->takeBackKey());
            frameAt(clock + 1);
            EXPECT_TRUE(ad.isShowing()) << "the video plays on until its reward";
            frameAt(clock + 2);
        }
        EXPECT_TRUE(ads->takeBackKey());
        EXPECT_FALSE(ad.isShowing());
        frameAt(clock);
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events.back(), name + " closed");
        if constexpr (rewarded) {
            EXPECT_EQ(events[events.size() - 2], name + " reward") << "granted before the close";
        }
        EXPECT_FALSE(ads->takeBackKey());
    };
    check(loadedInterstitial(), "interstitial");
    platform::AppOpenAd appOpen;
    ads->loadAppOpen("a", {}, [&](platform::AppOpenAd a, auto) { appOpen = a; });
    RewardedAd rewarded;
    ads->loadRewarded("r", {}, [&](RewardedAd a, auto) { rewarded = a; });
    frameAt(clock + 1);
    check(appOpen, "app open");
    check(rewarded, "rewarded");
}

TEST_F(SimulatorFixture, FillModeChangesLaterLoadsAndStatusCountsReadyAdsAndTheBanner) {
    EXPECT_EQ(ads->bannerState(), platform::SimulatedAdService::BannerState::None);
    ads->setFill(AdFill::NoFill);
    std::optional<platform::AdError> error;
    ads->loadInterstitial("i", {}, [&](InterstitialAd, std::optional<platform::AdError> e) { error = e; });
    ads->setFill(AdFill::Fill);
    InterstitialAd held;
    ads->loadInterstitial("i", {}, [&](InterstitialAd a, auto) { held = a; });
    auto banner = ads->createBannerView("b", {320, 50}, AdPosition::Bottom);
    banner.load({});
    EXPECT_EQ(ads->bannerState(), platform::SimulatedAdService::BannerState::Loading);
    frameAt(1.0);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, AdErrorCode::NoFill) << "the mode when the load started counts";
    EXPECT_TRUE(held);
    EXPECT_EQ(ads->readyAds(AdFormat::Interstitial), 1);
    EXPECT_EQ(ads->bannerState(), platform::SimulatedAdService::BannerState::Visible);
    banner.hide();
    EXPECT_EQ(ads->bannerState(), platform::SimulatedAdService::BannerState::Hidden);
    held.show();
    EXPECT_EQ(ads->readyAds(AdFormat::Interstitial), 0);
}

TEST_F(SimulatorFixture, SecondFullScreenAdCannotShowWhileOneIsShowing) {
    InterstitialAd first = loadedInterstitial();
    InterstitialAd second = loadedInterstitial();
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first == second);
    record(second, "second");
    first.show();
    second.show();
    frameAt(clock);
    EXPECT_EQ(events, std::vector<std::string>{"second failed to show: Another full-screen ad is showing."});
    EXPECT_TRUE(second.canShowAd()) << "a refused show does not use the ad up";
}

TEST_F(SimulatorFixture, ClosedHandlerMayDestroyTheAdAndLoadAnother) {
    // What the app's ad manager does: on close, destroy the old ad and load a new one.
    InterstitialAd held = loadedInterstitial();
    ASSERT_TRUE(held);
    InterstitialAd original = held;
    int loads = 0;
    held.onClosed([&] {
        held.destroy();
        held.reset();
        ads->loadInterstitial("inter-unit", {}, [&](InterstitialAd ad, auto) {
            held = ad;
            ++loads;
        });
    });
    held.show();
    frameAt(clock);
    EXPECT_TRUE(ads->close());
    frameAt(clock);
    EXPECT_TRUE(original.empty()) << "every handle to a destroyed ad reads empty";
    EXPECT_TRUE(original == InterstitialAd()) << "a destroyed ad compares equal to empty";
    frameAt(clock + 1.0);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(held.canShowAd());
}

TEST_F(SimulatorFixture, DestroyedAdDropsItsQueuedEventsAndLeavesTheScreen) {
    InterstitialAd ad = loadedInterstitial();
    record(ad, "i");
    ad.show();
    ad.destroy();
    frameAt(clock + 10);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ads->displayState().fullScreen);
    ad.show();  // on an empty handle: nothing
    EXPECT_FALSE(ad.canShowAd());
    EXPECT_EQ(ad.onClosed([] {}), 0u);
}

TEST_F(SimulatorFixture, BannerShowsItselfWhenLoadedAndObeysHideShowDestroy) {
    auto banner = ads->createBannerView("banner-unit", platform::anchoredAdaptiveBannerSize(400), AdPosition::Bottom);
    record(banner, "b");
    banner.onLoaded([&] { events.push_back("b loaded"); });
    EXPECT_TRUE(ads->displayState().banners.empty()) << "not loaded yet";
    banner.load({});
    frameAt(0.5);
    EXPECT_TRUE(events.empty());
    frameAt(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"b loaded", "b impression", "b paid USD"}));
    auto state = ads->displayState();
    ASSERT_EQ(state.banners.size(), 1u);
    EXPECT_EQ(state.banners[0].position, AdPosition::Bottom);
    EXPECT_EQ(state.banners[0].size, (platform::AdSize{400, 63}));

    banner.hide();
    EXPECT_TRUE(ads->displayState().banners.empty());
    banner.show();
    EXPECT_EQ(ads->displayState().banners.size(), 1u);
    EXPECT_EQ(events.size(), 3u) << "one impression per load";

    banner.destroy();
    EXPECT_TRUE(banner.isDestroyed());
    EXPECT_TRUE(ads->displayState().banners.empty());
}

TEST_F(SimulatorFixture, BannerLoadedWhileHiddenRecordsItsImpressionWhenShown) {
    auto banner = ads->createBannerView("b", {320, 50}, AdPosition::Top);
    record(banner, "b");
    banner.hide();
    banner.load({});
    frameAt(1.0);
    EXPECT_TRUE(events.empty());
    banner.show();
    frameAt(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"b impression", "b paid USD"}));
}

TEST_F(SimulatorFixture, BannerLoadFailsWithoutNetworkAndDestroyedBannerHearsNothing) {
    reachability.set(false);
    auto offline = ads->createBannerView("b", {320, 50}, AdPosition::Bottom);
    std::vector<std::string> errors;
    offline.onLoadFailed([&](platform::AdError e) { errors.push_back(e.message); });
    offline.load({});
    frameAt(0.0);
    EXPECT_EQ(errors, std::vector<std::string>{"no network"});

    reachability.set(true);
    auto doomed = ads->createBannerView("b", {320, 50}, AdPosition::Bottom);
    bool loaded = false;
    doomed.onLoaded([&] { loaded = true; });
    doomed.load({});
    doomed.destroy();
    frameAt(5.0);
    EXPECT_FALSE(loaded);
}

TEST_F(SimulatorFixture, ClickGoesToTheFullScreenAdElseTheVisibleBanner) {
    EXPECT_FALSE(ads->click()) << "nothing on screen";
    auto banner = ads->createBannerView("b", {320, 50}, AdPosition::Bottom);
    record(banner, "b");
    banner.load({});
    frameAt(1.0);
    InterstitialAd ad = loadedInterstitial();
    record(ad, "i");
    events.clear();
    EXPECT_TRUE(ads->click());
    frameAt(clock);
    EXPECT_EQ(events, std::vector<std::string>{"b clicked"});
    ad.show();
    frameAt(clock);
    events.clear();
    EXPECT_TRUE(ads->click());
    frameAt(clock);
    EXPECT_EQ(events, std::vector<std::string>{"i clicked"});
}

TEST_F(SimulatorFixture, AppStateReachesListenersAtTheNextDrain) {
    std::vector<std::string_view> states;
    auto id = ads->addAppStateListener([&](platform::AppState s) { states.push_back(platform::appStateName(s)); });
    ads->reportAppState(platform::AppState::Background);
    ads->reportAppState(platform::AppState::Foreground);
    EXPECT_TRUE(states.empty());
    queue.drain();
    EXPECT_EQ(states, (std::vector<std::string_view>{"Background", "Foreground"}));
    ads->removeAppStateListener(id);
    ads->reportAppState(platform::AppState::Background);
    ads.reset();  // a notification still queued when the service goes is dropped
    queue.drain();
    EXPECT_EQ(states.size(), 2u);
}

TEST(AdTypes, AnchoredAdaptiveBannerKeepsTheBannerShapeWithinLimits) {
    EXPECT_EQ(platform::anchoredAdaptiveBannerSize(320), (platform::AdSize{320, 50}));
    EXPECT_EQ(platform::anchoredAdaptiveBannerSize(200), (platform::AdSize{200, 50}));
    EXPECT_EQ(platform::anchoredAdaptiveBannerSize(411), (platform::AdSize{411, 64}));
    EXPECT_EQ(platform::anchoredAdaptiveBannerSize(1280), (platform::AdSize{1280, 90}));
    EXPECT_EQ(platform::anchoredAdaptiveBannerSize(0), (platform::AdSize{}));
}

}  // namespace
