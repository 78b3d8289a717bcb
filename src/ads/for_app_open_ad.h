// ForAppOpenAd: the app-state listener. Its object is the intro's
// "ForAppOpenAd", inactive until the intro shows its first app-open ad; when
// the behaviour starts it keeps its object across scene loads, stores it in
// GameInfo::AdLoadedStatus() (the ad manager switches it on and off) and
// listens to the ad service's foreground/background notifications. Each time
// the whole app comes back to the foreground with an app-open ad available,
// that ad is shown.
//
//   { "name": "ForAppOpenAd", "active": false, "components": [{"type": "ForAppOpenAd"}] }
#pragma once
#include "engine/behaviour.h"
#include "platform/devices/ad_types.h"
#include "platform/support/listener_list.h"

namespace ads {

class ForAppOpenAd : public engine::Behaviour {
public:
    void start() override;
    void onDestroy() override;

    void OnAppStateChanged(platform::AppState state);

private:
    platform::Subscription appState_;
};

}  // namespace ads
