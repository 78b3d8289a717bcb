// AdOperations: what the app core asks of the ad manager. GameInfo keeps the
// manager in use behind this interface (GameInfo::reklamManager()), so the
// core never depends on the advertising subsystem; ads::ReklamManager
// implements it, and tests stand in their own.
//
//   if (auto& ads = core::GameInfo::reklamManager(); ads && ads->Is_OpenAdAvailable()) ...
//   if (auto& ads = core::GameInfo::reklamManager()) ads->RequestAllAdsAfterInternet();
//
// The availability tests and show requests must be given; the load, banner and
// destroy operations default to doing nothing, so a stand-in only writes what
// its test needs. Main thread only.
#pragma once

namespace core {

class AdOperations {
public:
    virtual ~AdOperations() = default;

    // An app-open ad is held, can be shown and has not expired.
    virtual bool Is_OpenAdAvailable() const = 0;
    // A rewarded ad is held and can be shown.
    virtual bool CanShowRewardedAd() const = 0;

    // Show requests: an ad that is not ready is not shown (a load starts instead).
    virtual void ShowAd_Interstial() = 0;
    virtual void ShowAd_Rewarded() = 0;
    virtual void ShowAd_Rewarded_InMiddle() = 0;
    virtual void ShowAd_AppOpen() = 0;

    // Configures the ad service and loads every format.
    virtual void RequestAllAdsAfterInternet() {}

    // Banner.
    virtual void CreateBannerView() {}
    virtual void LoadAd_Banner() {}
    virtual void RequestBanner() {}
    virtual void ShowAd_Banner() {}
    virtual void HideAd_Banner() {}
    virtual void HideAd_Banner_Destroy_Null() {}

    // Full-screen formats.
    virtual void LoadAd_Interstitial() {}
    virtual void RequestInterstitial() {}
    virtual void DestroyAd_Interstitial() {}
    virtual void LoadAd_Rewarded() {}
    virtual void RequestRewardBasedVideo() {}
    virtual void DestroyAd_Rewarded() {}
    virtual void LoadAd_AppOpen() {}
    virtual void DestroyAd_AppOpen() {}
    virtual void LogResponseInfo() {}
};

}  // namespace core
