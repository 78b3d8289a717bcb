#include "framework/popups/not_enough_currency_popup.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "framework/ads/mobile_ads_manager.h"

namespace Quillon {

void NotEnoughCurrencyPopup::visitFields(engine::FieldVisitor& v) {
    Popup::visitFields(v);
    v.field("titleText", titleText);
    v.field("messageText", messageText);
    v.field("rewardAdButtonText", rewardAdButtonText);
    v.field("rewardAdButton", rewardAdButton);
    v.field("buttonsContainer", buttonsContainer);
}

void NotEnoughCurrencyPopup::OnShowing(const std::vector<std::any>& inData) {
    if (const auto* settings = inData.empty() ? nullptr : std::any_cast<CurrencyManager::Settings>(&inData[0]))
        currencySettings = *settings;
    else engine::log::warning("[NotEnoughCurrencyPopup] Shown without the currency's settings; keeping the last ones.");

    auto setLabel = [](engine::ComponentRef<engine::Text>& ref, const std::string& text) {
        if (engine::Text* label = ref.get()) label->text = text;
    };
    setLabel(titleText, currencySettings.popupTitleText);
    setLabel(messageText, currencySettings.popupMessageText);
    setLabel(rewardAdButtonText, currencySettings.rewardButtonText);

    MobileAdsManager* ads = MobileAdsManager::Instance();
    const bool rewardOffered = currencySettings.popupHasRewardAdButton && ads && ads->AreRewardAdsEnabled();
    if (engine::Object* container = buttonsContainer.get()) container->setActive(rewardOffered);
    if (engine::Object* button = rewardAdButton.get()) button->setActive(false);

    // One handler at most, however often the popup is shown.
    if (rewardOffered) rewardAdLoaded_ = ads->OnRewardAdLoaded.subscribe([this] { OnRewardAdLoaded(); });
    else rewardAdLoaded_.reset();
}

void NotEnoughCurrencyPopup::OnRewardAdLoaded() {
    if (engine::Object* button = rewardAdButton.get()) button->setActive(true);
}

void NotEnoughCurrencyPopup::OnRewardAdButtonClick() { Hide(false); }

void NotEnoughCurrencyPopup::onDestroy() { rewardAdLoaded_.reset(); }

}  // namespace Quillon
