// ReklamManager: the app's ad manager. Screens never call it directly; they
// go through the ad operations of core::GameInfo, which forward to the
// instance stored in GameInfo::reklamManager().
//
//   if (core::GameInfo::reklamManager()->Is_OpenAdAvailable()) ...
//   ads::ReklamManager::Instance();   // the process-wide instance start-up touches
//
// For now this holds only what the start-up screens call, and every ad reads
// as "not available": the show requests log that and do nothing. Loading,
// showing, expiry and the ad event handlers arrive with the ad manager
// proper, behind these same names.
#pragma once
#include <memory>

namespace ads {

// The operations are virtual so that tests can stand in for the ad service.
class ReklamManager {
public:
    virtual ~ReklamManager() = default;

    // The lazily created process-wide instance. It never loads or shows an ad;
    // the instance in use is the one GameInfo creates.
    static ReklamManager& Instance();
    // Test support: forgets the process-wide instance.
    static void resetInstanceForTesting();

    // An app-open ad is held, can be shown and has not expired.
    virtual bool Is_OpenAdAvailable() const;
    // A rewarded ad is held and can be shown.
    virtual bool CanShowRewardedAd() const;

    // Show requests: show the ad when it is ready, otherwise (always, for now)
    // nothing is shown.
    virtual void ShowAd_Interstial();
    virtual void ShowAd_Rewarded();
    virtual void ShowAd_Rewarded_InMiddle();
    virtual void ShowAd_AppOpen();

private:
    static std::unique_ptr<ReklamManager>& instanceSlot();
};

}  // namespace ads
