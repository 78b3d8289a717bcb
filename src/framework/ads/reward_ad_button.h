// RewardAdButton: a button that offers a rewarded video, inside a container
// that is shown only while the framework's ad manager has reward ads enabled
// and, with showOnlyWhenCurrencyIsLow, only while the currency's balance is
// at most currencyShowTheshold. Put it next to the Button it listens to.
//
//   { "type": "framework.RewardAdButton", "currencyId": "hints", "amountToReward": 1,
//     "uiContainer": {"ref": "HintOffer"}, "showOnlyWhenCurrencyIsLow": true, "currencyShowTheshold": 0 }
//
// With reward ads disabled the container stays hidden and the button does
// nothing. A click hides the container and asks the ad manager for a video,
// which reaches the app's ad manager; no currency is given from here: for
// "hints" (1 to 3) the click sets what the video is worth and the app's hint
// poller pays it once the video has granted its reward; a video for anything
// else pays nothing. The reward-granted popup settings are carried for scenes
// but never shown.
#pragma once
#include <string>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "platform/support/listener_list.h"

namespace Quillon {

class RewardAdButton : public engine::Behaviour {
public:
    std::string currencyId;
    int amountToReward = 0;
    engine::Ref<engine::Object> uiContainer;
    bool showOnlyWhenCurrencyIsLow = false;
    int currencyShowTheshold = 0;
    bool showRewardGrantedPopup = false;
    std::string rewardGrantedPopupId;
    std::string rewardGrantedPopupTitle;
    std::string rewardGrantedPopupMessage;

    // Shows or hides the container from the currency's balance.
    void Refresh();
    void OnClick();

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;
    void onDestroy() override;

private:
    void SetContainerVisible(bool visible);

    platform::Subscription rewardAdLoaded_;
    platform::Subscription currencyChanged_;
    platform::Subscription click_;
};

}  // namespace Quillon
