#include "ads/ads_components.h"

#include "ads/reklam_manager.h"
#include "core/ad_manager_factory.h"

namespace ads {

void registerAdsComponents(engine::Runtime&) {
    // The factory is process-wide, like the GameInfo record it serves.
    core::setAdManagerFactory({
        .create = [] { return std::make_shared<ReklamManager>(); },
        .instance = []() -> core::AdOperations& { return ReklamManager::Instance(); },
    });
}

}  // namespace ads
