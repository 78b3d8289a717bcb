/*
 * Connects the ads code to the rest of the app: core obtains its ad manager through a factory, and
 * scene files reach the two popup behaviours and their methods by registered name.
 */
#include "ads/ads_components.h"

#include "ads/internet_manager.h"
#include "ads/internet_pop_up.h"
#include "ads/reklam_manager.h"
#include "core/ad_manager_factory.h"
#include "engine/runtime.h"

namespace ads {

// create makes a new manager, while instance returns the one in ReklamManager's own slot; they are
// separate objects that work on the same GameInfo ads.
void registerAdsComponents(engine::Runtime& rt) {
    // The factory is process-wide, like the GameInfo record it serves.
    core::setAdManagerFactory({
        .create = [] { return std::make_shared<ReklamManager>(); },
        .instance = []() -> core::AdOperations& { return ReklamManager::Instance(); },
    });

    auto& r = rt.registry();
    r.add<InternetManager>("InternetManager")
        .method("InternetKontrol2021", &InternetManager::InternetKontrol2021)
        .method("OpenHomePage", &InternetManager::OpenHomePage)
        .method("PanelAc", &InternetManager::PanelAc)
        .method("PanelKapat", &InternetManager::PanelKapat);
    r.add<InternetPopUp>("InternetPopUp")
        .method("PanelAc", &InternetPopUp::PanelAc)
        .method("PanelKapat", &InternetPopUp::PanelKapat)
        .method("SadecePanelKapat", &InternetPopUp::SadecePanelKapat);
}

}  // namespace ads
