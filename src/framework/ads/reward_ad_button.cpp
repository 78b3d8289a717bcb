/*
 * Decides when a rewarded-video offer is visible and turns a click into a request for a video.
 * start() hides the container first and subscribes to ad loads, balance changes and clicks only if
 * reward ads are enabled. The first two lead back to Refresh(), the one place that can show the
 * container. The subscriptions capture this, so onDestroy() drops them.
 */
#include "framework/ads/reward_ad_button.h"

#include "engine/object.h"
#include "engine/ui/controls/button.h"
#include "framework/ads/mobile_ads_manager.h"
#include "framework/ads/rewarded_video_worth.h"
#include "framework/currency/currency_manager.h"

namespace Quillon {

void RewardAdButton::visitFields(engine::FieldVisitor& v) {
    v.field("currencyId", currencyId);
    v.field("amountToReward", amountToReward);
    v.field("uiContainer", uiContainer);
    v.field("showOnlyWhenCurrencyIsLow", showOnlyWhenCurrencyIsLow);
    v.field("currencyShowTheshold", currencyShowTheshold);
    v.field("showRewardGrantedPopup", showRewardGrantedPopup);
    v.field("rewardGrantedPopupId", rewardGrantedPopupId);
    v.field("rewardGrantedPopupTitle", rewardGrantedPopupTitle);
    v.field("rewardGrantedPopupMessage", rewardGrantedPopupMessage);
}

void RewardAdButton::start() {
    SetContainerVisible(false);
    MobileAdsManager* ads = MobileAdsManager::Instance();
    if (!ads || !ads->AreRewardAdsEnabled()) return;
    Refresh();
    rewardAdLoaded_ = ads->OnRewardAdLoaded.subscribe([this] { Refresh(); });
    if (CurrencyManager::Exists())
        currencyChanged_ = CurrencyManager::Instance()->OnCurrencyChanged.subscribe([this](const std::string& id) {
            if (id == currencyId) Refresh();
        });
    if (auto* button = object().getComponent<engine::Button>())
        click_ = button->onClick.subscribe([this] { OnClick(); });
}

void RewardAdButton::onDestroy() {
    rewardAdLoaded_.reset();
    currencyChanged_.reset();
    click_.reset();
}

void RewardAdButton::Refresh() {
    bool show = !showOnlyWhenCurrencyIsLow;
    if (!show) {
        // Without a currency manager the balance counts as 0, so the offer shows for a threshold
        // of 0 or more.
        const int balance = CurrencyManager::Exists() ? CurrencyManager::Instance()->GetAmount(currencyId) : 0;
        show = balance <= currencyShowTheshold;
    }
    SetContainerVisible(show);
}

void RewardAdButton::OnClick() {
    // A later ad load or a change of this currency runs Refresh() and can show the container
    // again.
    SetContainerVisible(false);
    MobileAdsManager* ads = MobileAdsManager::Instance();
    if (!ads) return;
    // The app's hint poller pays the reward of the video: tell it what this one is worth.
    PayNextVideoThroughHintPoller(currencyId, amountToReward);
    // Called last, so the worth is already set when the video is asked for.
    ads->ShowRewardAd();
}

void RewardAdButton::SetContainerVisible(bool visible) {
    if (engine::Object* container = uiContainer.get()) container->setActive(visible);
}

}  // namespace Quillon
