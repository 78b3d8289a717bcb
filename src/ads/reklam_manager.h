// ReklamManager: the app's ad manager, the one component that talks to the ad
// service (Runtime::current().services().ads). It loads, shows, hides and
// destroys the bottom banner and the interstitial, rewarded and app-open ads.
// It keeps no ad state of its own: the ad objects, their expiry times and the
// ad flags live in core::GameInfo, where the pacing rules, the connectivity
// monitor and the popups read them. Screens never call it directly; they go
// through the ad operations of GameInfo, which forward to the instance stored
// in GameInfo::reklamManager() (ads::registerAdsComponents installs this type
// as the one GameInfo creates).
//
//   auto& ads = core::GameInfo::reklamManager();
//   ads->RequestAllAdsAfterInternet();          // once the network is reachable
//   if (ads->CanShowRewardedAd()) ads->ShowAd_Rewarded();
//   ads::ReklamManager::Instance();             // the process-wide instance start-up touches
//
// The ad unit ids and test-device ids come from the resource "Data/AdSettings"
// (see ad_settings.h), read on first need. Show requests for an ad that is not
// ready start a load and show nothing. No request destroys a full-screen ad
// that is on screen: it closes by its own close, and its closed handler
// starts the next load. Load completions and ad events arrive
// on the main thread at later frames; handlers that outlive the manager do
// nothing. Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_settings.h"
#include "core/ad_operations.h"
#include "platform/devices/ad_handles.h"
#include "platform/devices/ad_types.h"

namespace platform {
class AdService;
}

namespace ads {

class ReklamManager : public core::AdOperations {
public:
    // settings: the ad ids to use; empty reads them from "Data/AdSettings".
    explicit ReklamManager(std::optional<AdSettings> settings = std::nullopt);
    ~ReklamManager() override;
    ReklamManager(const ReklamManager&) = delete;
    ReklamManager& operator=(const ReklamManager&) = delete;

    // The lazily created process-wide instance. Start-up touches it; it never
    // loads or shows an ad, the instance in use is the one GameInfo creates.
    static ReklamManager& Instance();
    // Test support: forgets the process-wide instance.
    static void resetInstanceForTesting();

    // Test-device ids handed to the ad service: "SIMULATOR" first, then the two
    // configured ids once more for every RequestAllAdsAfterInternet() call.
    std::vector<std::string> deviceIds{"SIMULATOR"};
    platform::RequestConfiguration requestConfiguration;
    // The one request every load of every format reuses.
    platform::AdRequest request;

    void RequestAllAdsAfterInternet() override;

    void CreateBannerView() override;
    void LoadAd_Banner() override;
    void RequestBanner() override;
    void ShowAd_Banner() override;
    void HideAd_Banner() override;
    void HideAd_Banner_Destroy_Null() override;

    void LoadAd_Interstitial() override;
    void RequestInterstitial() override;
    void ShowAd_Interstial() override;
    void DestroyAd_Interstitial() override;

    void LoadAd_Rewarded() override;
    void RequestRewardBasedVideo() override;
    bool CanShowRewardedAd() const override;
    void ShowAd_Rewarded() override;
    void ShowAd_Rewarded_InMiddle() override;
    void DestroyAd_Rewarded() override;

    void LoadAd_AppOpen() override;
    bool Is_OpenAdAvailable() const override;
    void ShowAd_AppOpen() override;
    void DestroyAd_AppOpen() override;
    void LogResponseInfo() override;

    // Attach the event handlers of the current banner view, an interstitial, a
    // rewarded ad and an app-open ad.
    void ListenToAdEvents_Banner();
    void RegisterEventHandlers_Interstitial(platform::InterstitialAd ad);
    void RegisterEventHandlers_Rewarded(platform::RewardedAd ad);
    void RegisterEventHandlers(platform::AppOpenAd ad);

private:
    static std::unique_ptr<ReklamManager>& instanceSlot();
    // The ad service of the running app; null (with an error logged) when there is none.
    static platform::AdService* service();
    // The ad ids; null (with an error logged once) when the resource is unusable.
    const AdSettings* settings();
    // Logs the format's loading text and starts its load; the completion keeps
    // the ad in GameInfo and attaches its handlers.
    template <class Ad>
    void startFullScreenLoad();
    // f wrapped so that it does nothing once this manager is gone.
    template <class F>
    auto whileAlive(F f) const;

    std::optional<AdSettings> settings_;
    bool settingsFailed_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace ads
