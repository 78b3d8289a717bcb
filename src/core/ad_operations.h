// AdOperations: what the app core asks of the ad manager. GameInfo keeps the
// manager in use behind this interface (GameInfo::reklamManager()), so the
// core never depends on the advertising subsystem; ads::ReklamManager
// implements it, and tests stand in their own.
//
//   if (auto& ads = core::GameInfo::reklamManager(); ads && ads->Is_OpenAdAvailable()) ...
//
// Main thread only.
#pragma once

namespace core {

class AdOperations {
public:
    virtual ~AdOperations() = default;

    // An app-open ad is held, can be shown and has not expired.
    virtual bool Is_OpenAdAvailable() const = 0;
    // A rewarded ad is held and can be shown.
    virtual bool CanShowRewardedAd() const = 0;

    // Show requests: an ad that is not ready is not shown.
    virtual void ShowAd_Interstial() = 0;
    virtual void ShowAd_Rewarded() = 0;
    virtual void ShowAd_Rewarded_InMiddle() = 0;
    virtual void ShowAd_AppOpen() = 0;
};

}  // namespace core
