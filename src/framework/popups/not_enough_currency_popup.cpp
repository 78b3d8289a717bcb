/*
 * Offers a rewarded video, or only a message, after a failed spend. OnShowing stores the settings
 * passed in, and Refresh picks the message and buttons from them, again on each update while the
 * popup is up. A click starts the video and sets waiting_. update or OnHiding then sees the earned
 * flag in GameInfo and calls TakeReward, which pays unless the hint poller does.
 */
#include "framework/popups/not_enough_currency_popup.h"

#include "core/game_info.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "framework/ads/rewarded_video_worth.h"

namespace Quillon {
namespace {

void setLabel(engine::ComponentRef<engine::Text>& ref, const std::string& text) {
    if (engine::Text* label = ref.get()) label->text = text;
}

}  // namespace

void NotEnoughCurrencyPopup::visitFields(engine::FieldVisitor& v) {
    Popup::visitFields(v);
    v.field("titleText", titleText);
    v.field("messageText", messageText);
    v.field("rewardAdButtonText", rewardAdButtonText);
    v.field("rewardAdButton", rewardAdButton);
    v.field("okButton", okButton);
    v.field("buttonsContainer", buttonsContainer);
}

void NotEnoughCurrencyPopup::OnShowing(const std::vector<std::any>& inData) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // first value ends in the same warning as an empty list.
    if (const auto* settings = inData.empty() ? nullptr : std::any_cast<CurrencyManager::Settings>(&inData[0]))
        currencySettings = *settings;
    else engine::log::warning("[NotEnoughCurrencyPopup] Shown without the currency's settings; keeping the last ones.");

    setLabel(titleText, currencySettings.popupTitleText);
    setLabel(rewardAdButtonText, currencySettings.rewardButtonText);
    waiting_ = false;
    Refresh();
}

void NotEnoughCurrencyPopup::Refresh() {
    rewardShown_ = currencySettings.popupHasRewardAdButton && core::GameInfo::OdulluVideoHazirmi();
    const std::string& noVideo = currencySettings.noRewardAdMessageText;
    const bool sayNoVideo = currencySettings.popupHasRewardAdButton && !rewardShown_ && !noVideo.empty();
    if (engine::Text* label = messageText.get()) {
        const std::string& message = sayNoVideo ? noVideo : currencySettings.popupMessageText;
        // update comes through here repeatedly, so the label is written only when its text
        // changes.
        if (label->text != message) label->text = message;
    }
    engine::setActive(rewardAdButton, rewardShown_);
    engine::setActive(okButton, !rewardShown_);
    engine::setActive(buttonsContainer, rewardShown_ || !okButton.empty());
}

void NotEnoughCurrencyPopup::update() {
    if (state() != State::Shown && state() != State::Showing) return;
    if (waiting_ && core::GameInfo::OdulHakedildi()) {
        TakeReward();
        Hide(false);
        return;
    }
    Refresh();
}

void NotEnoughCurrencyPopup::OnRewardAdButtonClick() {
    Refresh();
    // Refresh has just reread readiness, so a video that went away since the last update is not
    // asked for. A second click while one is pending does nothing.
    if (!rewardShown_ || waiting_) return;
    // A reward earned earlier (another screen's video) is not this video's.
    core::GameInfo::OdulHakedildi() = false;
    // Settled before the video starts, because TakeReward reads the answer later.
    paidByHintPoller_ = PayNextVideoThroughHintPoller(currencySettings.rewardCurrencyId, currencySettings.rewardAmount);
    waiting_ = true;
    core::GameInfo::ShowRewardedAd();
}

void NotEnoughCurrencyPopup::TakeReward() {
    // With waiting_ cleared here, the OnHiding that follows from update's Hide does not take the
    // reward a second time.
    waiting_ = false;
    core::GameInfo::OdulHakedildi() = false;
    if (paidByHintPoller_) return;
    // Paid here, so nothing stays owed for the hint poller to pay later.
    core::GameInfo::odulDurum() = 0;
    if (CurrencyManager::Exists())
        CurrencyManager::Instance()->Give(currencySettings.rewardCurrencyId, currencySettings.rewardAmount);
}

void NotEnoughCurrencyPopup::OnHiding(bool cancelled) {
    // Closed in the frame the reward came in: it is still this popup's.
    if (waiting_ && core::GameInfo::OdulHakedildi()) TakeReward();
    waiting_ = false;
    Popup::OnHiding(cancelled);
}

}  // namespace Quillon
