/*
 * Funnels three typed full-screen loads into the one virtual loadFullScreen, and relays app-state
 * reports to listeners through the main-thread queue.
 */
#include "platform/devices/ad_service.h"

#include "platform/detail/ad_object.h"

namespace platform {

namespace {

template <class Ad>
auto typed(AdLoadCallback<Ad> done) {
    return [done = std::move(done)](std::shared_ptr<detail::FullScreenAdObject> ad, std::optional<AdError> error) {
        // Success and failure both arrive here, so the handle may be built from a null ad. An
        // empty callback is skipped because calling an empty std::function throws.
        if (done) done(Ad(ad), std::move(error));
    };
}

}  // namespace

AdService::AdService(MainThreadQueue& queue) : queue_(queue) {}

void AdService::loadInterstitial(std::string unitId, const AdRequest& request, AdLoadCallback<InterstitialAd> done) {
    loadFullScreen(AdFormat::Interstitial, std::move(unitId), request, typed(std::move(done)));
}

void AdService::loadRewarded(std::string unitId, const AdRequest& request, AdLoadCallback<RewardedAd> done) {
    loadFullScreen(AdFormat::Rewarded, std::move(unitId), request, typed(std::move(done)));
}

void AdService::loadAppOpen(std::string unitId, const AdRequest& request, AdLoadCallback<AppOpenAd> done) {
    loadFullScreen(AdFormat::AppOpen, std::move(unitId), request, typed(std::move(done)));
}

ListenerId AdService::addAppStateListener(std::function<void(AppState)> listener) {
    return appStateListeners_->add(std::move(listener));
}

void AdService::removeAppStateListener(ListenerId id) { appStateListeners_->remove(id); }

void AdService::reportAppState(AppState state) {
    // Captures no this, as the queue can outlive the service. The locked pointer keeps the list
    // alive until notify returns, even if a listener destroys the service.
    queue_.post([weak = std::weak_ptr(appStateListeners_), state] {
        if (auto listeners = weak.lock()) listeners->notify(state);
    });
}

}  // namespace platform
