// AdService: the ad network as the app's ad manager uses it. It takes the
// request configuration, creates banner views, loads interstitial, rewarded
// and app-open ads by ad-unit id, and notifies app-state changes
// (foreground/background of the whole app).
//
//   ads.setRequestConfiguration({.tagForChildDirectedTreatment = false, .testDeviceIds = ids});
//   ads.loadInterstitial(unitId, request, [](platform::InterstitialAd ad, std::optional<platform::AdError> error) {
//       if (error) log(error->message); else if (ad) keep(ad);
//   });
//   ads.addAppStateListener([](platform::AppState s) { ... });
//
// Load callbacks and all ad events run on the main thread, at a drain of the
// MainThreadQueue. setRaiseAdEventsOnMainThread(true) is accepted the way a
// mobile SDK takes it (callers switch it on before their first load); this
// service has no other delivery mode, so the flag is only recorded. A load
// callback may receive an ad, an error, or (in a broken answer) neither.
// The engine's runtime reports the app's pause and resume (the window's
// Pause/Resume events) with reportAppState(), hands it the released back key
// first (takeBackKey), and calls update() once per frame before draining the
// queue.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/devices/ad_handles.h"
#include "platform/devices/ad_types.h"
#include "platform/support/listener_list.h"
#include "platform/support/main_thread_queue.h"

namespace platform {

template <class Ad>
using AdLoadCallback = std::function<void(Ad ad, std::optional<AdError> error)>;

class AdService {
public:
    explicit AdService(MainThreadQueue& queue);
    virtual ~AdService() = default;
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    // Used by every load that starts after the call.
    void setRequestConfiguration(RequestConfiguration configuration) { configuration_ = std::move(configuration); }
    const RequestConfiguration& requestConfiguration() const { return configuration_; }

    void setRaiseAdEventsOnMainThread(bool on) { raiseAdEventsOnMainThread_ = on; }
    bool raiseAdEventsOnMainThread() const { return raiseAdEventsOnMainThread_; }

    // Screen pixels per density-independent pixel.
    virtual float deviceScale() const = 0;

    // A banner view, not loaded yet.
    virtual BannerView createBannerView(std::string unitId, AdSize size, AdPosition position) = 0;

    void loadInterstitial(std::string unitId, const AdRequest& request, AdLoadCallback<InterstitialAd> done);
    void loadRewarded(std::string unitId, const AdRequest& request, AdLoadCallback<RewardedAd> done);
    void loadAppOpen(std::string unitId, const AdRequest& request, AdLoadCallback<AppOpenAd> done);

    // Advances time-driven work (loads finishing, shows ending); once per frame.
    virtual void update() = 0;

    // What is on screen now, for the renderer.
    virtual AdDisplayState displayState() const = 0;

    // The device back key was released. A full-screen ad on screen owns the
    // key, as a phone's ad screen does: it reacts as the ad allows (closing
    // itself, or not while a rewarded video still plays) and true comes
    // back, so the app must not act on the key. False when no full-screen ad
    // is on screen.
    virtual bool takeBackKey() = 0;

    ListenerId addAppStateListener(std::function<void(AppState)> listener);
    void removeAppStateListener(ListenerId id);
    // The same listener, removed when the token goes (or does nothing once the service is gone).
    [[nodiscard]] Subscription subscribeAppState(std::function<void(AppState)> listener) {
        return appStateListeners_->subscribe(std::move(listener));
    }
    // Called when the whole app goes to the background or comes back (by the
    // runtime, from the window's pause and resume); listeners hear of it at the
    // next drain.
    void reportAppState(AppState state);

protected:
    using FullScreenLoadCallback =
        std::function<void(std::shared_ptr<detail::FullScreenAdObject> ad, std::optional<AdError> error)>;
    // Starts a load of a full-screen format; done must be called through the queue.
    virtual void loadFullScreen(AdFormat format, std::string unitId, const AdRequest& request,
                                FullScreenLoadCallback done) = 0;

    MainThreadQueue& queue() const { return queue_; }

private:
    MainThreadQueue& queue_;
    RequestConfiguration configuration_;
    bool raiseAdEventsOnMainThread_ = false;
    // Shared with queued notifications, which skip once the service is gone.
    std::shared_ptr<ListenerList<AppState>> appStateListeners_ = std::make_shared<ListenerList<AppState>>();
};

}  // namespace platform
