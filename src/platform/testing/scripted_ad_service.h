// ScriptedAdService: the ad service of tests. Nothing happens by itself: the
// test finishes each load (with an ad, an error, or neither), raises each
// event and grants each reward, and reads back what the code under test did
// (shows, banner loads, hides, destroys). Everything it delivers goes through
// the MainThreadQueue, like the real service.
//
//   ads.loadInterstitial("unit", {}, callback);   // code under test
//   scripted.completeLoad(platform::AdFormat::Interstitial);
//   queue.drain();                                 // callback runs now
//   scripted.raise(held, ScriptedAdService::Event::Closed);
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/devices/ad_service.h"

namespace platform {

class ScriptedAdService : public AdService {
public:
    enum class Event { Impression, Clicked, Opened, Closed };
    struct Load {
        AdFormat format;
        std::string unitId;
    };

    explicit ScriptedAdService(MainThreadQueue& queue);
    ~ScriptedAdService() override;

    float deviceScale() const override { return deviceScale_; }
    void setDeviceScale(float scale) { deviceScale_ = scale; }
    BannerView createBannerView(std::string unitId, AdSize size, AdPosition position) override;
    void update() override {}  // scripted: time moves nothing
    // A full-screen ad shows from its show() until the test raises Closed
    // (or FailedToShow).
    AdDisplayState displayState() const override;
    // Counts the key while a full-screen ad shows and closes nothing: the test
    // raises what the ad does about it.
    bool takeBackKey() override;
    int backKeysTaken() const { return backKeysTaken_; }

    // Full-screen loads waiting for an answer, oldest first.
    std::vector<Load> pendingLoads() const;
    // Each answers the oldest waiting load of the format; false when none waits.
    bool completeLoad(AdFormat format, ResponseInfo info = {});
    bool failLoad(AdFormat format, AdError error);
    bool completeLoadWithNothing(AdFormat format);

    // Answer the banner's load; false when it has no load waiting.
    bool completeBannerLoad(const BannerView& banner, ResponseInfo info = {});
    bool failBannerLoad(const BannerView& banner, AdError error);

    // Events for an ad of this service; they reach listeners at the next drain.
    void raise(const AdHandle& ad, Event event);
    void raisePaid(const AdHandle& ad, AdValue value);
    void raiseFailedToShow(const AdHandle& ad, AdError error);
    // Calls the reward callback of the ad's last show(); false when it had none.
    bool grantReward(const AdHandle& ad, Reward reward);
    // A loaded ad can be shown until its first show(), unless set otherwise.
    void setCanShow(const AdHandle& ad, bool canShow);

    int showCount(const AdHandle& ad) const;
    int bannerLoadCount(const BannerView& banner) const;
    bool bannerHidden(const BannerView& banner) const;
    std::vector<BannerView> banners() const;  // live banner views, oldest first
    std::size_t liveAds() const { return ads_.size(); }

protected:
    void loadFullScreen(AdFormat format, std::string unitId, const AdRequest& request,
                        FullScreenLoadCallback done) override;

private:
    class Banner;
    class FullScreen;
    struct PendingLoad {
        AdFormat format;
        std::string unitId;
        FullScreenLoadCallback done;
    };

    bool answer(AdFormat format, std::shared_ptr<FullScreen> ad, std::optional<AdError> error);
    template <class T>
    T* find(const AdHandle& ad) const;
    void forget(const detail::AdObject* ad);

    float deviceScale_ = 1.0f;
    int backKeysTaken_ = 0;
    std::vector<std::shared_ptr<detail::AdObject>> ads_;
    std::vector<PendingLoad> loads_;
};

}  // namespace platform
