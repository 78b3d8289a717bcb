// NotEnoughCurrencyPopup: the popup a failed spend opens (CurrencyManager's
// not-enough popup). It shows the title, message and reward-button label of
// the currency's settings and, when those settings offer a rewarded video and
// the framework's ad manager has reward ads enabled, shows the buttons
// container; the reward button itself appears only once a reward ad has
// loaded.
//
//   { "type": "framework.NotEnoughCurrencyPopup", "animType": "Zoom", "animContainer": {"ref": "./Panel"},
//     "titleText": {"ref": "./Panel/Title"}, "messageText": {"ref": "./Panel/Message"},
//     "rewardAdButtonText": {"ref": "./Panel/Buttons/Reward/Label"},
//     "rewardAdButton": {"ref": "./Panel/Buttons/Reward"}, "buttonsContainer": {"ref": "./Panel/Buttons"} }
//
// Shown by the popup manager with one input value, a CurrencyManager::Settings;
// a show without one keeps the settings of the previous show. The reward
// button binds "OnRewardAdButtonClick", which closes the popup (not as a
// cancel); showing the video is left to whoever listens to the close.
#pragma once
#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_manager.h"
#include "framework/popups/popup.h"
#include "platform/support/listener_list.h"

namespace Quillon {

class NotEnoughCurrencyPopup : public Popup {
public:
    engine::ComponentRef<engine::Text> titleText;
    engine::ComponentRef<engine::Text> messageText;
    engine::ComponentRef<engine::Text> rewardAdButtonText;
    engine::Ref<engine::Object> rewardAdButton;
    engine::Ref<engine::Object> buttonsContainer;
    CurrencyManager::Settings currencySettings;  // what it was last shown with

    void OnShowing(const std::vector<std::any>& inData) override;
    void OnRewardAdButtonClick();
    // Whether the last show listens for a reward ad to offer.
    bool IsRewardOffered() const { return rewardAdLoaded_.active(); }

    void visitFields(engine::FieldVisitor& v) override;
    void onDestroy() override;

private:
    void OnRewardAdLoaded();

    platform::Subscription rewardAdLoaded_;
};

}  // namespace Quillon
