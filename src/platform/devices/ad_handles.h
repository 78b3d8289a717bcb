// Handles to ad objects: BannerView, InterstitialAd, RewardedAd, AppOpenAd.
// A handle is empty until the ad service gives it an ad, and reads empty again
// once that ad is destroyed, so it can be kept across frames and compared
// with empty before use.
//
//   platform::BannerView banner = ads.createBannerView(unitId, size, platform::AdPosition::Bottom);
//   banner.onLoaded([] { log("Banner view loaded"); });
//   banner.load(request);
//   ...
//   if (interstitial && interstitial.canShowAd()) interstitial.show();
//   interstitial.destroy();  // interstitial now reads empty
//
// Calls on an empty handle do nothing and return the empty result. Events are
// raised on the main thread, at a drain of the MainThreadQueue, never inside
// the call that causes them. Listener registration returns an id (0 when the
// handle is empty) for removeListener.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/devices/ad_types.h"
#include "platform/support/listener_list.h"

namespace platform {

class AdHandle;

namespace detail {
class AdObject;
class BannerObject;
class FullScreenAdObject;
std::shared_ptr<AdObject> objectOf(const AdHandle& handle);
}  // namespace detail

class AdHandle {
public:
    AdHandle() = default;

    bool empty() const { return object_.expired(); }
    explicit operator bool() const { return !empty(); }
    // Same ad; any two empty handles are equal.
    bool operator==(const AdHandle& other) const;

    std::string unitId() const;
    ResponseInfo responseInfo() const;
    // Frees the ad; every handle to it reads empty afterwards.
    void destroy();
    // Forgets the ad without destroying it.
    void reset() { object_.reset(); }

    ListenerId onPaid(std::function<void(AdValue)> listener);
    ListenerId onImpression(std::function<void()> listener);
    ListenerId onClicked(std::function<void()> listener);
    ListenerId onOpened(std::function<void()> listener);  // full-screen content opened
    ListenerId onClosed(std::function<void()> listener);  // full-screen content closed
    void removeListener(ListenerId id);

protected:
    explicit AdHandle(std::weak_ptr<detail::AdObject> object) : object_(std::move(object)) {}

private:
    friend std::shared_ptr<detail::AdObject> detail::objectOf(const AdHandle& handle);
    std::weak_ptr<detail::AdObject> object_;
};

class BannerView : public AdHandle {
public:
    BannerView() = default;
    explicit BannerView(const std::shared_ptr<detail::BannerObject>& banner);

    // The banner shows itself when a load completes, unless it is hidden.
    void load(const AdRequest& request);
    void show();
    void hide();
    bool isDestroyed() const { return empty(); }
    AdSize size() const;
    AdPosition position() const;

    ListenerId onLoaded(std::function<void()> listener);
    ListenerId onLoadFailed(std::function<void(AdError)> listener);

private:
    std::shared_ptr<detail::BannerObject> banner() const;
};

// Interstitial, rewarded and app-open ads: loaded once, shown once.
class FullScreenAd : public AdHandle {
public:
    bool canShowAd() const;
    // On screen now: from a show() that succeeded until the ad closes (its
    // closed event follows at the next drain). A shown ad that is still on
    // screen must not be destroyed, or it vanishes without a closed event.
    bool isShowing() const;
    ListenerId onFailedToShow(std::function<void(AdError)> listener);

protected:
    FullScreenAd() = default;
    explicit FullScreenAd(const std::shared_ptr<detail::FullScreenAdObject>& ad);
    void showWith(RewardCallback onReward);
};

class InterstitialAd : public FullScreenAd {
public:
    InterstitialAd() = default;
    explicit InterstitialAd(const std::shared_ptr<detail::FullScreenAdObject>& ad);
    void show() { showWith({}); }
};

class RewardedAd : public FullScreenAd {
public:
    RewardedAd() = default;
    explicit RewardedAd(const std::shared_ptr<detail::FullScreenAdObject>& ad);
    // onReward runs (on the main thread) when the user has earned the reward,
    // before the ad's closed event.
    void show(RewardCallback onReward) { showWith(std::move(onReward)); }
};

class AppOpenAd : public FullScreenAd {
public:
    AppOpenAd() = default;
    explicit AppOpenAd(const std::shared_ptr<detail::FullScreenAdObject>& ad);
    void show() { showWith({}); }
};

}  // namespace platform
