/*
 * Builds the set of device services that belongs to a backend name. A constant table maps each
 * name to a factory: two names share makeDesktopSet() and differ in one flag, which decides
 * whether programs may be started and which gallery folder is the default, and the third uses the
 * test doubles. Within a set the services are wired to each other by reference, so the main-thread
 * queue comes first, then the job pool, then the services that use them.
 */
#include "platform/backends/device_service_table.h"

#include <array>

#include "platform/desktop/curl_https_client.h"
#include "platform/desktop/desktop_native_gallery.h"
#include "platform/desktop/desktop_native_image_picker.h"
#include "platform/desktop/desktop_native_permissions.h"
#include "platform/desktop/desktop_native_share.h"
#include "platform/desktop/desktop_reachability.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/desktop/desktop_url_opener.h"
#include "platform/desktop/simulated_ad_service.h"
#include "platform/sdl/sdl_clipboard.h"
#include "platform/testing/test_services.h"

namespace platform {

namespace {

// The first folder that is known wins: the configured one, then the user's pictures folder in a
// user session, then Gallery below dataDir. With dataDir "/data" and nothing configured, a
// headless run gets "/data/Gallery".
std::filesystem::path galleryFolder(const DesktopServiceOptions& options, bool userSession) {
    if (!options.galleryDir.empty()) return options.galleryDir;
    std::filesystem::path pictures = userSession ? DesktopNativeGallery::userPicturesFolder() : std::filesystem::path();
    return pictures.empty() ? options.dataDir / "Gallery" : pictures;
}

// mayStartPrograms: the desktop backend, run in the user's own session.
DeviceServices makeDesktopSet(const DesktopServiceOptions& options, bool mayStartPrograms) {
    LogSink log = orStderr(options.log);
    DeviceServices s;
    s.mainThread = std::make_unique<MainThreadQueue>();
    // Refers to the queue on the heap, not to the pointer in s, so the services that keep it are
    // unaffected when s is moved out to the caller.
    MainThreadQueue& queue = *s.mainThread;
    s.jobs = std::make_unique<JobPool>(queue, options.jobThreads);
    s.reachability = std::make_unique<DesktopReachability>(options.network);
    // Starting a program takes both the desktop set and a display; the share sheet and the image
    // picker below use the same condition.
    s.urlOpener = std::make_unique<DesktopUrlOpener>(
        DesktopUrlOpenerOptions{.spawn = mayStartPrograms && options.hasDisplay,
                                .program = options.urlOpenerProgram,
                                .log = log,
                                .storePages = options.storeWebPages});
    s.shareSheet = std::make_unique<DesktopShareSheet>(
        DesktopShareSheetOptions{.dataDir = options.dataDir,
                                 .startPrograms = mayStartPrograms && options.hasDisplay,
                                 .openerProgram = options.urlOpenerProgram,
                                 .clipboard = sdlSetClipboardText,
                                 .log = log});
    s.nativeShare = std::make_unique<DesktopNativeShare>(options.dataDir, log);
    s.nativeGallery = std::make_unique<DesktopNativeGallery>(galleryFolder(options, mayStartPrograms), log);
    s.nativePermissions = std::make_unique<DesktopNativePermissions>(queue);
    // Only a desktop session with a display may open a file chooser.
    s.nativeImagePicker = std::make_unique<DesktopNativeImagePicker>(
        queue, options.imagePickPath, log,
        mayStartPrograms && options.hasDisplay ? DesktopNativeImagePicker::desktopChoosers()
                                               : std::vector<DesktopNativeImagePicker::Chooser>{});
    // Takes the shared pool, so the jobs member must already be filled here; its requests compete
    // with other jobs for the jobThreads threads.
    s.https = std::make_unique<CurlHttpsClient>(*s.jobs, options.https);
    // Built after reachability, which it takes by reference.
    s.ads = std::make_unique<SimulatedAdService>(queue, *s.reachability, options.ads, log);
    return s;
}

// A plain function pointer is enough because the table's lambdas capture nothing, and it lets the
// table be constexpr.
struct ServiceSet {
    std::string_view name;
    DeviceServices (*make)(const DesktopServiceOptions&);
};

constexpr std::array<ServiceSet, 3> kServiceSets = {{
    {"desktop", [](const DesktopServiceOptions& o) { return makeDesktopSet(o, true); }},
    {"headless", [](const DesktopServiceOptions& o) { return makeDesktopSet(o, false); }},
    {"test",
     [](const DesktopServiceOptions& o) {
         // The doubles stay reachable unless --network says otherwise.
         DeviceServices s = makeTestDeviceServices();
         // Tests whether a value was given, not the value itself: network = false also gets in
         // here and is passed on as the override, while an unset option leaves the doubles as they
         // were made.
         if (o.network) s.reachability->setOverride(o.network);
         return s;
     }},
}};

}  // namespace

DeviceServices makeStandInDeviceServices() { return makeTestDeviceServices(); }

// Goes straight to the factory, without a name to look up, so unlike makeDeviceServices() it has
// no empty result.
DeviceServices makeDesktopServices(const DesktopServiceOptions& options) { return makeDesktopSet(options, true); }

// The name must match a table row exactly, including case: "Desktop" is logged as unknown and
// gives nullopt. No other set is used in its place.
std::optional<DeviceServices> makeDeviceServices(std::string_view backend, const DesktopServiceOptions& options) {
    for (const auto& b : kServiceSets) {
        if (b.name == backend) return b.make(options);
    }
    orStderr(options.log)(LogError, "Unknown device services backend: " + std::string(backend));
    return std::nullopt;
}

// Names come in table order, and the views point at string literals, so they outlive the returned
// vector.
std::vector<std::string_view> deviceServiceBackends() {
    std::vector<std::string_view> names;
    for (const auto& b : kServiceSets) names.push_back(b.name);
    return names;
}

}  // namespace platform
