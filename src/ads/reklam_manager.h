// ReklamManager: the app's ad manager. Screens never call it directly; they
// go through the ad operations of core::GameInfo, which forward to the
// instance stored in GameInfo::reklamManager() (kept there as the core's
// core::AdOperations; ads::registerAdsComponents installs this type as the
// one GameInfo creates).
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

#include "core/ad_operations.h"

namespace ads {

class ReklamManager : public core::AdOperations {
public:
    // The lazily created process-wide instance. It never loads or shows an ad;
    // the instance in use is the one GameInfo creates.
    static ReklamManager& Instance();
    // Test support: forgets the process-wide instance.
    static void resetInstanceForTesting();

    bool Is_OpenAdAvailable() const override;
    bool CanShowRewardedAd() const override;

    // Show requests: show the ad when it is ready, otherwise (always, for now)
    // nothing is shown.
    void ShowAd_Interstial() override;
    void ShowAd_Rewarded() override;
    void ShowAd_Rewarded_InMiddle() override;
    void ShowAd_AppOpen() override;

private:
    static std::unique_ptr<ReklamManager>& instanceSlot();
};

}  // namespace ads
