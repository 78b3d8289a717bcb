/*
 * Binds the two ads behaviours to the type names scene files use, so renaming a string breaks
 * those scenes.
 */
#include "framework/ads/framework_ads_components.h"

#include "engine/component_registry.h"
#include "framework/ads/mobile_ads_manager.h"
#include "framework/ads/reward_ad_button.h"

namespace Quillon {

void registerAdsComponents(engine::ComponentRegistry& r) {
    r.add<MobileAdsManager>("framework.MobileAdsManager");
    r.add<RewardAdButton>("framework.RewardAdButton");
}

}  // namespace Quillon
