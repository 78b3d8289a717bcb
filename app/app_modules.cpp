/*
 * Fits an engine runtime out with the app's component types, device services, overlays and a dump
 * section. Order matters in installAppModules: the overlays are chosen by casting the services the
 * runtime holds, so they are added after setServices. The ad and network switches look up those
 * same services through the runtime at each call, and nothing here keeps state of its own.
 */
#include "app/app_modules.h"

#include <memory>

#include "app/share_sheet_overlay.h"
#include "app/test_ad_overlay.h"

#include <nlohmann/json.hpp>

#include "ads/ads_components.h"
#include "coloring/coloring_components.h"
#include "coloring/my_photos/my_photos_components.h"
#include "core/core_components.h"
#include "core/store_addresses.h"
#include "demo/demo_components.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "framework/framework_components.h"
#include "platform/backends/device_service_table.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/desktop/simulated_ad_service.h"
#include "platform/testing/test_share_sheet.h"
#include "popups/popup_components.h"
#include "soundtest/soundtest_components.h"

namespace app {
namespace {

// The desktop opens store links as the store's web pages, a setting of the build.
platform::StoreWebPages storeWebPages(engine::Runtime& rt) {
    auto text = rt.resources().readTextOnce(core::kStoreWebPagesResource);
    if (!text) return {};  // the loader has logged the missing resource
    std::string error;
    // Text that does not parse is logged and gives the same result as a missing resource: an empty
    // StoreWebPages, so start-up goes on either way.
    auto pages = core::parseStoreWebPages(*text, error);
    if (!pages) engine::log::error("{}: {}", core::kStoreWebPagesResource, error);
    return pages.value_or(platform::StoreWebPages{});
}

// The "shareSheet" dump section: how many shares the sheet got, whether one
// shows, and the last request as it was handed over.
void describeShareSheet(engine::Runtime& rt, nlohmann::json& out) {
    std::optional<platform::ShareRequest> last;
    std::size_t count = 0;
    bool showing = false;
    platform::ShareSheet* sheet = rt.services().shareSheet.get();
    // The concrete sheet is found by cast. Only the desktop branch sets showing; for the test
    // sheet it stays false. With neither type the section reads count 0, showing false and last
    // null.
    if (auto* desktop = dynamic_cast<platform::DesktopShareSheet*>(sheet)) {
        last = desktop->last();
        count = desktop->shownCount();
        showing = desktop->showing().has_value();
    } else if (auto* test = dynamic_cast<platform::TestShareSheet*>(sheet)) {
        count = test->shared().size();
        // back() on an empty container is undefined, so last stays unset until the first share.
        if (count > 0) last = test->shared().back();
    }
    out["count"] = count;
    out["showing"] = showing;
    if (!last) {
        out["last"] = nullptr;
        return;
    }
    out["last"] = {{"text", last->text},
                   {"subject", last->subject},
                   {"file", last->filePath ? nlohmann::json(*last->filePath) : nlohmann::json(nullptr)}};
}

}  // namespace

void installAppModules(engine::Runtime& rt, const platform::BackendEntry& backend, const engine::AppOptions& options) {
    core::registerCoreComponents(rt);
    ads::registerAdsComponents(rt);
    soundtest::registerSoundtestComponents(rt);
    popups::registerPopupComponents(rt);
    coloring::registerColoringComponents(rt);
    coloring::registerMyPhotosComponents(rt);
    Quillon::registerFrameworkComponents(rt);
    demo::registerDemoComponents(rt.registry());
    platform::DesktopServiceOptions so;
    so.dataDir = rt.dataDir();
    so.network = options.network;
    so.hasDisplay = platform::displayAvailable();
    so.imagePickPath = options.pickImage;
    so.storeWebPages = storeWebPages(rt);
    // Reads the unscaled time afresh at each call. The lambda holds rt by reference, so the
    // runtime must still exist whenever the ad service asks for the time.
    so.ads.clock = [&rt] { return rt.time().unscaledTime; };
    // An option that was not given leaves the default of DesktopServiceOptions in place; the same
    // goes for the latency.
    if (options.adFill) so.ads.fill = *options.adFill;
    if (options.adLatency) so.ads.loadSeconds = *options.adLatency;
    so.log = [](int level, std::string_view message) {
        // 0 is Info and 1 is Warning; every other level, 2 or -1 alike, is logged as Error.
        engine::log::write(level == 0   ? engine::log::Level::Info
                           : level == 1 ? engine::log::Level::Warning
                                        : engine::log::Level::Error,
                           message);
    };
    // With no services made for this backend, the runtime keeps the set it was constructed with,
    // and the casts below look at that set.
    if (auto services = platform::makeDeviceServices(backend.services, so)) rt.setServices(std::move(*services));
    if (auto* ads = simulatedAds(rt)) rt.addSystem(std::make_unique<app::TestAdOverlay>(rt, *ads));
    // The overlay keeps a reference to this sheet, so the services must not be replaced once it is
    // added.
    if (auto* sheet = dynamic_cast<platform::DesktopShareSheet*>(rt.services().shareSheet.get()))
        rt.addSystem(std::make_unique<app::ShareSheetOverlay>(*sheet));
    // The sheet is looked up when the section is written, not now.
    rt.addDumpSection("shareSheet", [&rt](nlohmann::json& out) { describeShareSheet(rt, out); });
}

// The cast gives null both for an empty ads pointer and for a service of another type, so callers
// need one test only.
platform::SimulatedAdService* simulatedAds(engine::Runtime& rt) {
    return dynamic_cast<platform::SimulatedAdService*>(rt.services().ads.get());
}

void setAdFill(engine::Runtime& rt, bool fill) {
    // The flag reaches two of the fill modes; AdFill::Slow cannot be chosen here.
    if (auto* ads = simulatedAds(rt)) ads->setFill(fill ? platform::AdFill::Fill : platform::AdFill::NoFill);
    else engine::log::warning("ads {}: this backend's ad service has no fill switch", fill ? "fill" : "nofill");
}

void setNetworkOverride(engine::Runtime& rt, bool reachable) {
    // Requires services that hold a reachability object, since it is used without a test.
    rt.services().reachability->setOverride(reachable);
    engine::log::info("network override: {}", reachable ? "on" : "off");
}

}  // namespace app
