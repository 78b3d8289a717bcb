#include "ads/reklam_manager.h"

#include "engine/log.h"

namespace ads {
namespace {

void notAvailable(const char* what) { engine::log::info("{}: ad not available", what); }

}  // namespace

std::unique_ptr<ReklamManager>& ReklamManager::instanceSlot() {
    static std::unique_ptr<ReklamManager> instance;
    return instance;
}

ReklamManager& ReklamManager::Instance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<ReklamManager>();
    return *slot;
}

void ReklamManager::resetInstanceForTesting() { instanceSlot().reset(); }

bool ReklamManager::Is_OpenAdAvailable() const { return false; }

bool ReklamManager::CanShowRewardedAd() const { return false; }

void ReklamManager::ShowAd_Interstial() { notAvailable("ShowAd_Interstial"); }

void ReklamManager::ShowAd_Rewarded() { notAvailable("ShowAd_Rewarded"); }

void ReklamManager::ShowAd_Rewarded_InMiddle() { notAvailable("ShowAd_Rewarded_InMiddle"); }

void ReklamManager::ShowAd_AppOpen() { notAvailable("ShowAd_AppOpen"); }

}  // namespace ads
