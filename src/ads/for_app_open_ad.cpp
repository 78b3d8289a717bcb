/*
 * Connects the ad service's app-state notifications to the app-open ad. The subscription made in
 * start() lasts until onDestroy() resets it; without an ad service, the object is still published
 * in GameInfo but nothing is followed.
 */
#include "ads/for_app_open_ad.h"

#include "core/game_info.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "platform/devices/ad_service.h"

namespace ads {

using core::GameInfo;

void ForAppOpenAd::start() {
    auto& rt = engine::Runtime::current();
    rt.dontDestroyOnLoad(object());
    GameInfo::AdLoadedStatus() = object().ref();
    platform::AdService* service = rt.services().ads.get();
    if (!service) {
        engine::log::error("ForAppOpenAd: no ad service, app-state changes are not followed");
        return;
    }
    // The callback captures a Ref instead of this, so a notification that outlives the behaviour
    // finds no listener and does nothing.
    engine::Ref<ForAppOpenAd> self = ref<ForAppOpenAd>();
    appState_ = service->subscribeAppState([self](platform::AppState state) {
        if (ForAppOpenAd* listener = self.get()) listener->OnAppStateChanged(state);
    });
}

void ForAppOpenAd::onDestroy() { appState_.reset(); }

void ForAppOpenAd::OnAppStateChanged(platform::AppState state) {
    engine::log::info("App State changed to : {}", platform::appStateName(state));
    if (state != platform::AppState::Foreground) return;
    const auto& ads = GameInfo::reklamManager();
    if (ads && ads->Is_OpenAdAvailable()) GameInfo::Show_AppOpenAd();
}

}  // namespace ads
