// Offers of a rewarded video: the not-enough-currency popup a failed spend
// opens (its labels, when it offers the video, what a loaded ad and the reward
// button do) and the reward button with its container; also giving currency
// from a scene-bound call.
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

const std::string kRewardAdsOn = R"({"adsEnabled": true, "androidSettings": {"rewardNetworkId": "AdMob"}})";
const std::string kRewardAdsOff = R"({"adsEnabled": true, "androidSettings": {"rewardNetworkId": "None"}})";

std::string popupScene(bool hasRewardButton) {
    return R"(
    {"name": "NotEnough", "components": [{"type": "framework.NotEnoughCurrencyPopup", "animDuration": 0.25,
        "titleText": {"ref": "Canvas/NotEnough/Title"}, "messageText": {"ref": "Canvas/NotEnough/Message"},
        "rewardAdButtonText": {"ref": "Canvas/NotEnough/Buttons/Reward/Label"},
        "rewardAdButton": {"ref": "Canvas/NotEnough/Buttons/Reward"}, "buttonsContainer": {"ref": "Canvas/NotEnough/Buttons"}}],
     "children": [{"name": "Title", "components": [{"type": "Text"}]},
                  {"name": "Message", "components": [{"type": "Text"}]},
                  {"name": "Buttons", "children": [{"name": "Reward", "children": [
                      {"name": "Label", "components": [{"type": "Text"}]}]}]}]},
    {"name": "Managers", "components": [
        {"type": "framework.PopupManager", "popupInfos": [{"popupId": "no_hints", "popup": {"ref": "Canvas/NotEnough"}}]},
        {"type": "framework.CurrencyManager", "currencyInfos": [{"id": "hints", "startingAmount": 1,
            "settings": {"showNotEnoughCurrencyPopup": true, "notEnoughCurrencyPopupId": "no_hints",
                "popupTitleText": "Out of hints", "popupMessageText": "Watch a video for more?",
                "popupHasRewardAdButton": )" +
           std::string(hasRewardButton ? "true" : "false") + R"(, "rewardButtonText": "Watch",
                "rewardCurrencyId": "hints", "rewardAmount": 3}}]}]})";
}

class RewardOfferTest : public fwtest::UiSceneTest {
protected:
    void TearDown() override {
        UiSceneTest::TearDown();
        Quillon::MobileAdsSettings::Reload();  // no runtime: the defaults, for whatever runs next
    }
    void useAdsSettings(const std::string& json) {
        writeResource("MobileAdsSettings.json", json);
        Quillon::MobileAdsSettings::Reload();
    }
    bool active(const std::string& path) { return at(path).activeSelf(); }
    std::string text(const std::string& path) { return get<engine::Text>(path).text; }
    CurrencyManager& currency() { return get<CurrencyManager>("Managers"); }
};

}  // namespace

TEST_F(RewardOfferTest, AFailedSpendOpensThePopupWithTheCurrencysTexts) {
    useAdsSettings(kRewardAdsOn);
    load(popupScene(true));
    frames(1);
    EXPECT_FALSE(currency().TrySpend("hints", 5));
    auto& popup = get<NotEnoughCurrencyPopup>("NotEnough");
    EXPECT_EQ(popup.state(), Popup::State::Showing);
    EXPECT_EQ(get<Quillon::PopupManager>("Managers").activePopups.size(), 1u);
    EXPECT_EQ(popup.currencySettings.rewardAmount, 3);
    EXPECT_EQ(text("NotEnough/Title"), "Out of hints");
    EXPECT_EQ(text("NotEnough/Message"), "Watch a video for more?");
    EXPECT_EQ(text("NotEnough/Buttons/Reward/Label"), "Watch");
    EXPECT_EQ(currency().GetAmount("hints"), 1) << "a failed spend changes nothing";
}

TEST_F(RewardOfferTest, TheVideoIsOfferedOnlyWithTheButtonConfiguredAndRewardAdsEnabled) {
    struct Case {
        bool hasRewardButton;
        const std::string& ads;
        bool offered;
    } cases[] = {{true, kRewardAdsOn, true}, {true, kRewardAdsOff, false}, {false, kRewardAdsOn, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.hasRewardButton << ", ads " << c.ads);
        useAdsSettings(c.ads);
        load(popupScene(c.hasRewardButton));
        frames(1);
        currency().TrySpend("hints", 5);
        auto& popup = get<NotEnoughCurrencyPopup>("NotEnough");
        EXPECT_EQ(active("NotEnough/Buttons"), c.offered);
        EXPECT_FALSE(active("NotEnough/Buttons/Reward")) << "the button waits for a loaded ad";
        EXPECT_EQ(popup.IsRewardOffered(), c.offered);

        MobileAdsManager::Instance()->OnRewardAdLoaded.notify();
        EXPECT_EQ(active("NotEnough/Buttons/Reward"), c.offered) << "only an offering popup listens";
    }
}

TEST_F(RewardOfferTest, ShowingAgainListensOnceAndAShowWithoutTheOfferStopsListening) {
    useAdsSettings(kRewardAdsOn);
    load(popupScene(true));
    frames(1);
    auto& popup = get<NotEnoughCurrencyPopup>("NotEnough");
    auto& ads = *MobileAdsManager::Instance();
    const std::size_t before = ads.OnRewardAdLoaded.size();
    for (int i = 0; i < 2; ++i) {
        currency().TrySpend("hints", 5);
        popup.Hide(true);
        frames(2);
        ASSERT_EQ(popup.state(), Popup::State::Hidden);
    }
    EXPECT_EQ(ads.OnRewardAdLoaded.size(), before + 1);

    CurrencyManager::Settings plain;  // no reward button
    popup.Show({std::any(plain)}, {});
    EXPECT_EQ(ads.OnRewardAdLoaded.size(), before);
    EXPECT_FALSE(active("NotEnough/Buttons"));
}

TEST_F(RewardOfferTest, TheRewardButtonClosesThePopupAsNotCancelled) {
    useAdsSettings(kRewardAdsOn);
    load(popupScene(true));
    frames(1);
    bool closed = false, cancelled = true;
    get<Quillon::PopupManager>("Managers")
        .Show("no_hints", {std::any(currency().currencyInfos[0].settings)}, [&](bool c, const std::vector<std::any>&) {
            closed = true;
            cancelled = c;
        });
    const auto* click = rt().registry().findMethod("framework.NotEnoughCurrencyPopup", "OnRewardAdButtonClick");
    ASSERT_TRUE(click);
    (*click)(get<NotEnoughCurrencyPopup>("NotEnough"));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(get<NotEnoughCurrencyPopup>("NotEnough").state(), Popup::State::Hidding);
    EXPECT_EQ(currency().GetAmount("hints"), 1) << "no video, no reward";
}

namespace {

std::string buttonScene(bool onlyWhenLow) {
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
    currency().Give("hints", -3);
    EXPECT_FALSE(active("Offer")) << "no currency listener either";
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

namespace {

// The app's ad manager as the template's widgets reach it: counts the requests.
class CountingAppAds : public core::AdOperations {
public:
    int rewardedShows = 0, bannerRequests = 0, interstitialLoads = 0;
    bool Is_OpenAdAvailable() const override { return false; }
    bool CanShowRewardedAd() const override { return false; }
    void ShowAd_Interstial() override {}
    void ShowAd_Rewarded() override { ++rewardedShows; }
    void ShowAd_Rewarded_InMiddle() override {}
    void ShowAd_AppOpen() override {}
    void RequestBanner() override { ++bannerRequests; }
    void LoadAd_Interstitial() override { ++interstitialLoads; }
};

}  // namespace

TEST_F(RewardOfferTest, AClickAsksTheAppsAdManagerForTheVideoAndSetsWhatItIsWorth) {
    useAdsSettings(kRewardAdsOn);
    auto app = std::make_shared<CountingAppAds>();
    core::GameInfo::reklamManager() = app;
    load(buttonScene(false));
    frames(1);
    core::GameInfo::OdulAdet() = 3;
    get<engine::Button>("Offer/Watch").onClick.notify();
    EXPECT_EQ(app->rewardedShows, 1);
    EXPECT_EQ(core::GameInfo::OdulAdet(), 2) << "the hint poller pays the button's amount";
    EXPECT_EQ(currency().GetAmount("hints"), 3) << "nothing is given here";
}

TEST_F(RewardOfferTest, TheTemplateManagerReachesTheAppsAdManagerOnlyForEnabledFormats) {
    auto app = std::make_shared<CountingAppAds>();
    core::GameInfo::reklamManager() = app;
    MobileAdsManager* ads = MobileAdsManager::Instance();
    struct Case {
        std::string settings;
        int rewarded, banner, interstitial;
    };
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
    engine::invokeAll(get<engine::Button>("Give").onClickCalls);
    EXPECT_EQ(currency().GetAmount("hints"), 4);
}
