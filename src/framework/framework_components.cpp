#include "framework/framework_components.h"

#include <memory>

#include "engine/runtime.h"
#include "framework/ads/framework_ads_components.h"
#include "framework/animation/animation_components.h"
#include "framework/currency/currency_components.h"
#include "framework/currency/not_enough_currency_requests.h"
#include "framework/lists/list_components.h"
#include "framework/logging/logging_components.h"
#include "framework/popups/framework_popup_components.h"
#include "framework/popups/popup_manager.h"
#include "framework/save/save_components.h"
#include "framework/save/save_manager_arrivals.h"
#include "framework/screens/screen_components.h"
#include "framework/sound/sound_components.h"
#include "framework/widgets/widget_components.h"
#include "framework/workers/worker_components.h"

namespace Quillon {

void registerFrameworkComponents(engine::Runtime& rt) {
    auto& r = rt.registry();
    // One call per area, each registering its own classes.
    registerAnimationComponents(r);
    registerSaveComponents(r);
    registerLoggingComponents(r);
    registerListComponents(r);
    registerAdsComponents(r);
    registerWorkerComponents(r);
    registerCurrencyComponents(r);
    registerSoundComponents(r);
    registerWidgetComponents(r);
    registerScreenComponents(r);
    registerPopupComponents(r);
    // This runtime's failed spends open their popups through its popup manager.
    PopupManager::ListenForNotEnoughCurrency(*rt.addSystem(std::make_unique<NotEnoughCurrencyRequests>()));
    // Objects kept across scene loads meet each scene's save manager here.
    rt.addSystem(std::make_unique<SaveManagerArrivals>());
}

}  // namespace Quillon
