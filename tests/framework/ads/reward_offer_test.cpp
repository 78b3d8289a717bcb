// Offers of a rewarded video: the not-enough-currency popup a failed spend
// opens (its labels, what it says and offers with and without a video ready,
// how the video's reward is paid) and the reward button with its container;
// also giving currency from a scene-bound call.
#include <any>

#include "core/ad_operations.h"
#include "core/game_info.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "framework/ads/mobile_ads_manager.h"
#include "framework/ads/mobile_ads_settings.h"
#include "framework/ads/reward_ad_button.h"
#include "framework/currency/currency_manager.h"
#include "framework/popups/not_enough_currency_popup.h"
#include "framework/popups/popup_manager.h"
#include "framework/ui_scene_fixture.h"

using Quillon::CurrencyManager;
using Quillon::MobileAdsManager;
using Quillon::NotEnoughCurrencyPopup;
using Quillon::Popup;

namespace {

// Differs from kRewardAdsOff in the reward id alone: "None" switches the rewarded format off while
// adsEnabled stays true. The ids for banners and interstitials are left out here, which counts as
// enabled, so a test using this string gets all three formats.
const std::string kRewardAdsOn = R"({"adsEnabled": true, "androidSettings": {"rewardNetworkId": "AdMob"}})";
const std::string kRewardAdsOff = R"({"adsEnabled": true, "androidSettings": {"rewardNetworkId": "None"}})";

// The app's ad manager as the framework reaches it: counts the requests; a
// rewarded video is ready while `rewardedReady` says so.
class CountingAppAds : public core::AdOperations {
public:
    // Only the three calls counted here can be checked. The other Show overrides are empty, so a
    // test would not notice if one of them were called.
    int rewardedShows = 0, bannerRequests = 0, interstitialLoads = 0;
    // Starts as false, so a scene sees no video until a test says otherwise. It is read on each
    // CanShowRewardedAd call, which lets a test flip it while a popup is open.
    bool rewardedReady = false;
    bool Is_OpenAdAvailable() const override { return false; }
    bool CanShowRewardedAd() const override { return rewardedReady; }
    void ShowAd_Interstial() override {}
    // Counts the request and nothing more. No reward is ever reported from here, so a test that
    // wants one has to set the GameInfo flags itself.
    void ShowAd_Rewarded() override { ++rewardedShows; }
    void ShowAd_Rewarded_InMiddle() override {}
    void ShowAd_AppOpen() override {}
    void RequestBanner() override { ++bannerRequests; }
    void LoadAd_Interstitial() override { ++interstitialLoads; }
};

// One not-enough popup shared by "hints" (balance 1, a video worth 3) and
// "coins" (balance 5, a video worth 10); the hints can be set up without the
// video offer.
std::string popupScene(bool hintsOfferVideo = true) {
    // The JSON is cut in two so that the flag can be put in as a bare true or false. The order of
    // currencyInfos matters: the payment test picks the settings by index, hints at 0 and coins at
    // 1. Both currencies name the same popup object, so its labels and message have to be filled
    // in again for whichever currency opens it.
    return R"(
    {"name": "NotEnough", "components": [{"type": "framework.NotEnoughCurrencyPopup", "animDuration": 0.25,
        "titleText": {"ref": "Canvas/NotEnough/Title"}, "messageText": {"ref": "Canvas/NotEnough/Message"},
        "rewardAdButtonText": {"ref": "Canvas/NotEnough/Buttons/Reward/Label"},
        "rewardAdButton": {"ref": "Canvas/NotEnough/Buttons/Reward"}, "okButton": {"ref": "Canvas/NotEnough/Buttons/Ok"},
        "buttonsContainer": {"ref": "Canvas/NotEnough/Buttons"}}],
     "children": [{"name": "Title", "components": [{"type": "Text"}]},
                  {"name": "Message", "components": [{"type": "Text"}]},
                  {"name": "Buttons", "children": [{"name": "Reward", "children": [
                      {"name": "Label", "components": [{"type": "Text"}]}]}, {"name": "Ok"}]}]},
    {"name": "Managers", "components": [
        {"type": "framework.PopupManager", "popupInfos": [{"popupId": "not_enough", "popup": {"ref": "Canvas/NotEnough"}}]},
        {"type": "framework.CurrencyManager", "currencyInfos": [
          {"id": "hints", "startingAmount": 1,
            "settings": {"showNotEnoughCurrencyPopup": true, "notEnoughCurrencyPopupId": "not_enough",
                "popupTitleText": "Out of hints", "popupMessageText": "Watch a video for more?",
                "noRewardAdMessageText": "No video now. Finish a picture.",
                "popupHasRewardAdButton": )" +
           std::string(hintsOfferVideo ? "true" : "false") + R"(, "rewardButtonText": "Watch",
                "rewardCurrencyId": "hints", "rewardAmount": 3}},
          {"id": "coins", "startingAmount": 5,
            "settings": {"showNotEnoughCurrencyPopup": true, "notEnoughCurrencyPopupId": "not_enough",
                "popupTitleText": "Not enough coins", "popupMessageText": "Finish pictures, or watch a video.",
                "noRewardAdMessageText": "No video now. Finish pictures.", "popupHasRewardAdButton": true,
                "rewardButtonText": "Watch: +10", "rewardCurrencyId": "coins", "rewardAmount": 10}}]}]})";
}

class RewardOfferTest : public fwtest::UiSceneTest {
protected:
    // The base class goes first, since a Reload made while the runtime still stands could read the
    // test's own settings file again and leave it behind for the next test.
    void TearDown() override {
        UiSceneTest::TearDown();
        Quillon::MobileAdsSettings::Reload();  // no runtime: the defaults, for whatever runs next
    }
    // The file has to be written before Reload, which is what makes the settings in use change.
    // Call it before load() when the scene's components look at the settings as they start.
    void useAdsSettings(const std::string& json) {
        writeResource("MobileAdsSettings.json", json);
        Quillon::MobileAdsSettings::Reload();
    }
    bool active(const std::string& path) { return at(path).activeSelf(); }
    std::string text(const std::string& path) { return get<engine::Text>(path).text; }
    // This and popup() look the component up at each use instead of keeping a reference, because
    // several tests load a new scene in a loop and the old components do not outlive it.
    CurrencyManager& currency() { return get<CurrencyManager>("Managers"); }
    NotEnoughCurrencyPopup& popup() { return get<NotEnoughCurrencyPopup>("NotEnough"); }
    // The app's ad manager, with a rewarded video ready or not.
    std::shared_ptr<CountingAppAds> appAds(bool rewardedReady) {
        // Puts a new manager into the global slot, so the counters start at 0. The slot shares
        // ownership, which is why some tests can drop the returned pointer; the others keep it to
        // flip rewardedReady or read the counts.
        auto ads = std::make_shared<CountingAppAds>();
        ads->rewardedReady = rewardedReady;
        core::GameInfo::reklamManager() = ads;
        return ads;
    }
    // Which of the popup's buttons show, and its message.
    std::string shown() {
        // Builds one string, so a single comparison catches a wrong button, a hidden container and
        // a wrong message together. With the video offered and ready for hints it gives "reward
        // Watch a video for more?"; a hidden container puts "(no buttons) " in front.
        std::string out = active("NotEnough/Buttons") ? "" : "(no buttons) ";
        if (active("NotEnough/Buttons/Reward")) out += "reward ";
        if (active("NotEnough/Buttons/Ok")) out += "ok ";
        return out + text("NotEnough/Message");
    }
};

}  // namespace

TEST_F(RewardOfferTest, AFailedSpendOpensThePopupWithTheCurrencysTexts) {
    appAds(true);
    load(popupScene());
    frames(1);
    // Asks for 5 hints with a balance of 1, so the spend must fail and open the popup named in the
    // settings of hints.
    EXPECT_FALSE(currency().TrySpend("hints", 5));
    EXPECT_EQ(popup().state(), Popup::State::Showing);
    EXPECT_EQ(get<Quillon::PopupManager>("Managers").activePopups.size(), 1u);
    // 3 is the amount for hints, while coins would give 10, so this shows whose settings reached
    // the shared popup.
    EXPECT_EQ(popup().currencySettings.rewardAmount, 3);
    EXPECT_EQ(text("NotEnough/Title"), "Out of hints");
    EXPECT_EQ(text("NotEnough/Message"), "Watch a video for more?");
    EXPECT_EQ(text("NotEnough/Buttons/Reward/Label"), "Watch");
    EXPECT_EQ(currency().GetAmount("hints"), 1) << "a failed spend changes nothing";
}

TEST_F(RewardOfferTest, ThePopupOffersTheVideoWhenOneIsReadyAndOtherwiseSaysThereIsNone) {
    // The "No video now" text belongs to one case only: a currency that offers a video when none
    // is ready. A currency that never offers one keeps its ordinary message and gets the ok
    // button, whether a video is ready or not.
    struct Case {
        bool offersVideo, videoReady;
        std::string shown;
    } cases[] = {
        {true, true, "reward Watch a video for more?"},
        {true, false, "ok No video now. Finish a picture."},
        {false, true, "ok Watch a video for more?"},
        {false, false, "ok Watch a video for more?"},
    };
    // The template's own reward-ads switch (off in the shipped settings) does not hide an app video.
    useAdsSettings(kRewardAdsOff);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offers " << c.offersVideo << ", ready " << c.videoReady);
        appAds(c.videoReady);
        // A new scene for each case brings the balance back to 1 and the popup back to closed, so
        // the spend of 5 fails and opens it afresh every time.
        load(popupScene(c.offersVideo));
        frames(1);
        currency().TrySpend("hints", 5);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(popup().IsRewardOffered(), c.offersVideo && c.videoReady);
    }
}

TEST_F(RewardOfferTest, TheOfferFollowsTheVideoAsItLoadsAndGoesWhileThePopupIsOpen) {
    auto ads = appAds(false);
    load(popupScene());
    frames(1);
    currency().TrySpend("coins", 50);
    EXPECT_EQ(shown(), "ok No video now. Finish pictures.");
    // Nothing tells the popup about the change. It has to ask the ad manager again while it is
    // open, and one frame must be enough to swap both the button and the message, in either
    // direction.
    ads->rewardedReady = true;
    frames(1);
    EXPECT_EQ(shown(), "reward Finish pictures, or watch a video.");
    ads->rewardedReady = false;
    frames(1);
    EXPECT_EQ(shown(), "ok No video now. Finish pictures.");
}

TEST_F(RewardOfferTest, WithoutAnOkButtonTheContainerShowsOnlyForTheVideo) {
    appAds(false);
    load(popupScene());
    frames(1);
    // Cleared before the spend, because the popup decides what to show when it opens. With an ok
    // button the same situation keeps the container visible, as the "ok No video now" case above
    // shows; without one and without a video, the container itself must go.
    popup().okButton = {};  // a popup laid out without one
    currency().TrySpend("hints", 5);
    EXPECT_FALSE(active("NotEnough/Buttons")) << "nothing to offer, nothing to show";
}

TEST_F(RewardOfferTest, TheVideoButtonPlaysTheVideoAndTheEarnedRewardIsPaidOnceThenThePopupCloses) {
    // Hints are paid by the app's hint poller (what the video is worth goes to
    // OdulAdet); any other currency by the popup itself.
    struct Case {
        // For hints the popup pays nothing itself: odulAdet is 3, the balance stays at 1 and
        // odulDurum is left at 1 for the poller, which does not run in this test. For coins
        // odulAdet is 0, the popup adds 10 to the 5 and sets odulDurum back to 0, so that the
        // reward is not paid a second time elsewhere.
        const char* currency;
        int balanceBefore, spend;
        int odulAdet;      // what the poller will pay for this video
        int balanceAfter;  // once the video has earned its reward
        int odulDurum;     // still owed to the poller afterwards
    } cases[] = {{"hints", 1, 5, 3, 1, 1}, {"coins", 5, 50, 0, 15, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        // The hints case ends with odulDurum at 1 and OdulAdet at 3. Both are global and would
        // carry over into the coins case without this.
        core::GameInfo::resetForTesting();
        auto ads = appAds(true);
        load(popupScene());
        frames(1);
        // Both start at the opposite of what is expected at the end, so the checks pass only if
        // the callback has really run and written them.
        bool closed = false, cancelled = true;
        // Opened directly and not through a failed spend, because the test needs its own close
        // callback. The settings travel as the first std::any argument. The index is chosen by
        // comparing text; comparing two char pointers would not be reliable.
        get<Quillon::PopupManager>("Managers")
            .Show("not_enough",
                  {std::any(currency().currencyInfos[c.currency == std::string("hints") ? 0 : 1].settings)},
                  [&](bool cancel, const std::vector<std::any>&) {
                      closed = true;
                      cancelled = cancel;
                  });
        frames(2);
        // The click has to clear this old flag. If it stayed set, the popup would take it as the
        // new video's reward and pay and close within the next frames, which the checks before the
        // real reward would catch.
        core::GameInfo::OdulHakedildi() = true;  // an earlier video's reward, not this one's
        // Finds the handler by type and method name, so the test also fails if the method is not
        // registered under that name. The Reward object in this scene has no Button component that
        // could be clicked instead.
        const auto* click = rt().registry().findMethod("framework.NotEnoughCurrencyPopup", "OnRewardAdButtonClick");
        ASSERT_TRUE(click);
        (*click)(popup());
        EXPECT_EQ(ads->rewardedShows, 1);
        EXPECT_EQ(core::GameInfo::OdulAdet(), c.odulAdet);
        (*click)(popup());
        EXPECT_EQ(ads->rewardedShows, 1) << "one video at a time";
        frames(3);
        EXPECT_FALSE(closed) << "open while the video plays";
        EXPECT_EQ(currency().GetAmount(c.currency), c.balanceBefore) << "nothing before the video earns it";

        // The app's ad manager reports the reward as it does for every rewarded video.
        core::GameInfo::odulDurum() = 1;
        core::GameInfo::OdulHakedildi() = true;
        frames(1);
        EXPECT_TRUE(closed);
        EXPECT_FALSE(cancelled);
        EXPECT_EQ(currency().GetAmount(c.currency), c.balanceAfter);
        EXPECT_EQ(core::GameInfo::odulDurum(), c.odulDurum);
        EXPECT_FALSE(core::GameInfo::OdulHakedildi()) << "the reward was taken";
        // More frames with the popup closed show that taking the reward cleared it: coins stay at
        // 15 and do not go on to 25.
        frames(3);
        EXPECT_EQ(currency().GetAmount(c.currency), c.balanceAfter) << "paid once";
    }
}

TEST_F(RewardOfferTest, AClickWithNoVideoReadyAsksForNothingAndAClosedPopupTakesNoLaterReward) {
    auto ads = appAds(false);
    load(popupScene());
    frames(1);
    currency().TrySpend("coins", 50);
    popup().OnRewardAdButtonClick();
    EXPECT_EQ(ads->rewardedShows, 0);
    EXPECT_FALSE(popup().IsWaitingForReward());

    ads->rewardedReady = true;
    // Gives the open popup a frame to notice that the video is ready before the second click.
    frames(1);
    popup().OnRewardAdButtonClick();
    // An ASSERT, since the rest proves something only if the popup was really waiting when it was
    // hidden. Otherwise the unchanged balance of 5 would mean nothing.
    ASSERT_TRUE(popup().IsWaitingForReward());
    popup().Hide(true);
    frames(2);
    core::GameInfo::OdulHakedildi() = true;
    frames(2);
    EXPECT_EQ(currency().GetAmount("coins"), 5) << "the popup had gone before the video earned anything";
}

namespace {

std::string buttonScene(bool onlyWhenLow) {
    // The container is the parent of the button, so hiding it hides the button too, and the
    // component must go on following the balance while hidden. Coins start at 0, below the
    // threshold of 1, so a button that looked at the wrong currency would show at once.
    return R"(
    {"name": "Offer", "children": [{"name": "Watch", "components": [{"type": "Image"}, {"type": "Button"},
        {"type": "framework.RewardAdButton", "currencyId": "hints", "amountToReward": 2,
         "uiContainer": {"ref": "Canvas/Offer"}, "currencyShowTheshold": 1, "showOnlyWhenCurrencyIsLow": )" +
           std::string(onlyWhenLow ? "true" : "false") + R"(}]}]},
    {"name": "Managers", "components": [{"type": "framework.CurrencyManager", "currencyInfos": [
        {"id": "hints", "startingAmount": 3}, {"id": "coins", "startingAmount": 0}]}]})";
}

}  // namespace

TEST_F(RewardOfferTest, TheRewardButtonStaysHiddenAndIdleWhileRewardAdsAreDisabled) {
    useAdsSettings(kRewardAdsOff);
    load(buttonScene(false));
    frames(1);
    EXPECT_FALSE(active("Offer"));
    // Takes hints from 3 to 0, under the threshold, where a listening button would show its
    // container.
    currency().Give("hints", -3);
    EXPECT_FALSE(active("Offer")) << "no currency listener either";
    // The manager is reached through Instance() and not through the scene, so a handler left on it
    // would show up in this count.
    EXPECT_EQ(MobileAdsManager::Instance()->OnRewardAdLoaded.size(), 0u);
}

TEST_F(RewardOfferTest, TheContainerFollowsTheBalanceAgainstTheThreshold) {
    useAdsSettings(kRewardAdsOn);
    // Balance 3, threshold 1: always shown, or shown only once the balance is down to 1.
    for (bool onlyWhenLow : {false, true}) {
        SCOPED_TRACE(onlyWhenLow);
        load(buttonScene(onlyWhenLow));
        frames(1);
        EXPECT_EQ(active("Offer"), !onlyWhenLow);
        // Traced for the low-only round: 3 hides the container, 3 - 2 = 1 shows it, 1 + 5 = 6
        // hides it again and 6 - 5 = 1 brings it back. The threshold itself counts as low. No
        // frame runs in between, so the container must change within Give itself.
        currency().Give("hints", -2);
        EXPECT_TRUE(active("Offer")) << "balance 1 is at the threshold";
        currency().Give("hints", 5);
        EXPECT_EQ(active("Offer"), !onlyWhenLow);
        currency().Give("hints", -5);
        currency().Give("coins", 1);  // another currency: not looked at
        EXPECT_TRUE(active("Offer"));
    }
}

TEST_F(RewardOfferTest, AClickHidesTheContainerAndGivesNothing) {
    useAdsSettings(kRewardAdsOn);
    load(buttonScene(false));
    frames(1);
    ASSERT_TRUE(active("Offer"));
    get<engine::Button>("Offer/Watch").onClick.notify();
    EXPECT_FALSE(active("Offer"));
    EXPECT_EQ(currency().GetAmount("hints"), 3);
}

TEST_F(RewardOfferTest, AClickAsksTheAppsAdManagerForTheVideoAndSetsWhatItIsWorth) {
    useAdsSettings(kRewardAdsOn);
    // The hint poller pays a hints button's amount (1 to 3) and nothing for any other button.
    struct Case {
        // An amount outside 1 to 3 is not cut down to fit: 5 hints set 0, not 3. Coins set 0 even
        // with an amount in range.
        const char* currency;
        int amount, odulAdet;
    } cases[] = {{"hints", 2, 2}, {"hints", 5, 0}, {"coins", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.currency << " " << c.amount);
        auto app = std::make_shared<CountingAppAds>();
        core::GameInfo::reklamManager() = app;
        load(buttonScene(false));
        frames(1);
        auto& button = get<Quillon::RewardAdButton>("Offer/Watch");
        // Changed after the scene has started, so the click has to read the currency and amount at
        // that moment and not values kept from the start.
        button.currencyId = c.currency;
        button.amountToReward = c.amount;
        // A leftover from some earlier video. The cases that expect 0 would fail if the click
        // merely left the value alone.
        core::GameInfo::OdulAdet() = 3;
        get<engine::Button>("Offer/Watch").onClick.notify();
        EXPECT_EQ(app->rewardedShows, 1);
        EXPECT_EQ(core::GameInfo::OdulAdet(), c.odulAdet);
        EXPECT_EQ(currency().GetAmount("hints"), 3) << "nothing is given here";
    }
}

TEST_F(RewardOfferTest, TheTemplateManagerReachesTheAppsAdManagerOnlyForEnabledFormats) {
    auto app = std::make_shared<CountingAppAds>();
    core::GameInfo::reklamManager() = app;
    MobileAdsManager* ads = MobileAdsManager::Instance();
    struct Case {
        std::string settings;
        int rewarded, banner, interstitial;
    };
    // The first case shows that adsEnabled at false overrules the formats, whatever their ids. The
    // last switches two formats off by name and leaves rewarded on, so each format must be looked
    // up by its own id.
    const Case cases[] = {
        {R"({"adsEnabled": false})", 0, 0, 0},
        {kRewardAdsOn, 1, 1, 1},  // network ids left empty count as enabled
        {R"({"adsEnabled": true, "androidSettings": {"bannerNetworkId": "None", "interstitialNetworkId": "None",
             "rewardNetworkId": "AdMob"}})",
         1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        useAdsSettings(c.settings);
        *app = CountingAppAds{};
        // The counts are read straight after the calls with no frame between, so a request has to
        // be passed on at once.
        ads->ShowRewardAd();
        ads->LoadBannerAd();
        ads->LoadInterstitialAd();
        EXPECT_EQ(app->rewardedShows, c.rewarded);
        EXPECT_EQ(app->bannerRequests, c.banner);
        EXPECT_EQ(app->interstitialLoads, c.interstitial);
    }
}

TEST_F(RewardOfferTest, AButtonGivesCurrencyThroughTheBoundTextCall) {
    load(R"({"name": "Managers", "components": [{"type": "framework.CurrencyManager",
            "currencyInfos": [{"id": "hints", "startingAmount": 1}]}]},
        {"name": "Give", "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"ref": "Canvas/Managers",
            "component": "framework.CurrencyManager", "method": "Give", "argument": "hints; 3"}]}]})");
    frames(1);
    // Runs the calls bound in the scene, which are kept apart from the handlers that
    // onClick.notify() reaches. The single text argument "hints; 3" has to be split into an id and
    // an amount, giving 1 + 3 = 4.
    engine::invokeAll(get<engine::Button>("Give").onClickCalls);
    EXPECT_EQ(currency().GetAmount("hints"), 4);
}
