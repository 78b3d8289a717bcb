// NotEnoughCurrencyPopup: the popup a failed spend opens (CurrencyManager's
// not-enough popup). It shows the currency's title and says how to get more.
// While the currency's settings offer a rewarded video and the app's ad
// manager has one ready to show, it shows the message (popupMessageText) and
// the reward button (labelled rewardButtonText); otherwise the no-video
// message (noRewardAdMessageText, popupMessageText when that is empty) and
// the OK button. It follows the video as one loads or goes while it is open.
// The buttons container shows while either button does.
//
//   { "type": "framework.NotEnoughCurrencyPopup", "animType": "Zoom", "animContainer": {"ref": "./Panel"},
//     "titleText": {"ref": "./Panel/Title"}, "messageText": {"ref": "./Panel/Message"},
//     "rewardAdButtonText": {"ref": "./Panel/Buttons/Reward/Label"},
//     "rewardAdButton": {"ref": "./Panel/Buttons/Reward"}, "okButton": {"ref": "./Panel/Buttons/Ok"},
//     "buttonsContainer": {"ref": "./Panel/Buttons"} }
//
// Shown by the popup manager with one input value, a CurrencyManager::Settings;
// a show without one keeps the settings of the previous show. The reward
// button binds "OnRewardAdButtonClick", which asks the app's ad manager for
// the video. A video worth 1 to 3 "hints" is paid by the app's hint poller;
// any other (rewardAmount of rewardCurrencyId) is given here. The popup stays
// open while the video plays and closes, not cancelled, once the video has
// earned its reward; a reward that only arrives after the popup was closed
// (the player left before the video) is not this popup's.
#pragma once
#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_manager.h"
#include "framework/popups/popup.h"

namespace Quillon {

class NotEnoughCurrencyPopup : public Popup {
public:
    engine::ComponentRef<engine::Text> titleText;
    engine::ComponentRef<engine::Text> messageText;
    engine::ComponentRef<engine::Text> rewardAdButtonText;
    engine::Ref<engine::Object> rewardAdButton;
    engine::Ref<engine::Object> okButton;
    engine::Ref<engine::Object> buttonsContainer;
    CurrencyManager::Settings currencySettings;  // what it was last shown with

    void OnShowing(const std::vector<std::any>& inData) override;
    void OnHiding(bool cancelled) override;
    // Plays the offered video when one is ready; otherwise shows that none is.
    void OnRewardAdButtonClick();
    // Whether the popup offers its video now (a video is offered and ready).
    bool IsRewardOffered() const { return rewardShown_; }
    // Whether a video asked for here is playing and has not earned its reward yet.
    bool IsWaitingForReward() const { return waiting_; }

    void visitFields(engine::FieldVisitor& v) override;
    void update() override;

private:
    // Shows the message and the button that fit whether a video is ready.
    void Refresh();
    // The video earned its reward: pays what the hint poller does not.
    void TakeReward();

    bool rewardShown_ = false;
    bool waiting_ = false;
    bool paidByHintPoller_ = false;
};

}  // namespace Quillon
