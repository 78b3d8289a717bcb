#include "app/app_modules.h"

#include <memory>

#include "engine/ui/test_ad_overlay.h"

#include "ads/ads_components.h"
#include "coloring/coloring_components.h"
#include "core/core_components.h"
#include "core/store_addresses.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "framework/framework_components.h"
#include "platform/desktop/simulated_ad_service.h"
#include "platform/device_services.h"
#include "popups/popup_components.h"
#include "soundtest/soundtest_components.h"

namespace app {
namespace {

// The desktop opens store links as the store's web pages, a setting of the build.
platform::StoreWebPages storeWebPages(engine::Runtime& rt) {
    auto text = rt.resources().readTextOnce(core::kStoreWebPagesResource);
    if (!text) return {};  // the loader has logged the missing resource
    std::string error;
    auto pages = core::parseStoreWebPages(*text, error);
    if (!pages) engine::log::error("{}: {}", core::kStoreWebPagesResource, error);
    return pages.value_or(platform::StoreWebPages{});
}

}  // namespace

void installAppModules(engine::Runtime& rt, const platform::BackendEntry& backend, const engine::AppOptions& options) {
    core::registerCoreComponents(rt);
    ads::registerAdsComponents(rt);
    soundtest::registerSoundtestComponents(rt);
    popups::registerPopupComponents(rt);
    coloring::registerColoringComponents(rt);
    Quillon::registerFrameworkComponents(rt);
    platform::DesktopServiceOptions so;
    so.dataDir = rt.dataDir();
    so.network = options.network;
    so.hasDisplay = platform::displayAvailable();
    so.storeWebPages = storeWebPages(rt);
    so.ads.clock = [&rt] { return rt.time().unscaledTime; };
    if (options.adFill) so.ads.fill = *options.adFill;
    if (options.adLatency) so.ads.loadSeconds = *options.adLatency;
    so.log = [](int level, std::string_view message) {
        engine::log::write(level == 0 ? engine::log::Level::Info
                           : level == 1 ? engine::log::Level::Warning
                                        : engine::log::Level::Error,
                           message);
    };
    if (auto services = platform::makeDeviceServices(backend.services, so))
        rt.setServices(std::move(*services));
    if (auto* ads = simulatedAds(rt)) rt.addSystem(std::make_unique<engine::TestAdOverlay>(rt, *ads));
}

platform::SimulatedAdService* simulatedAds(engine::Runtime& rt) {
    return dynamic_cast<platform::SimulatedAdService*>(rt.services().ads.get());
}

void setAdFill(engine::Runtime& rt, bool fill) {
    if (auto* ads = simulatedAds(rt)) ads->setFill(fill ? platform::AdFill::Fill : platform::AdFill::NoFill);
    else engine::log::warning("ads {}: this backend's ad service has no fill switch", fill ? "fill" : "nofill");
}

void setNetworkOverride(engine::Runtime& rt, bool reachable) {
    rt.services().reachability->setOverride(reachable);
    engine::log::info("network override: {}", reachable ? "on" : "off");
}

}  // namespace app
