// DeviceServices: everything the device offers the system besides window,
// input and sound: the main-thread queue, the pool of background jobs, URL
// opener, reachability, share sheet, native share / gallery / permissions /
// image picker, HTTPS GET and the ad service. One backend is picked by name
// at start-up.
//
//   platform::DesktopServiceOptions options;
//   options.dataDir = dataDir;
//   options.network = false;                              // --network off
//   auto services = platform::makeDeviceServices("headless", options);
//   ...
//   services->update();   // once per frame, on the main thread
//
// Backends: "desktop" (links open with xdg-open when there is a display),
// "headless" (the same, but never starts a program) and "test" (the
// scriptable doubles, reachable unless options.network says otherwise; for
// typed access use makeTestServices() in platform/testing/test_services.h).
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ad_service.h"
#include "platform/desktop/curl_fetch.h"
#include "platform/simulated_ad_options.h"
#include "platform/https_client.h"
#include "platform/job_pool.h"
#include "platform/log_sink.h"
#include "platform/main_thread_queue.h"
#include "platform/native_gallery.h"
#include "platform/native_image_picker.h"
#include "platform/native_permissions.h"
#include "platform/native_share.h"
#include "platform/reachability.h"
#include "platform/share_sheet.h"
#include "platform/url_opener.h"

namespace platform {

// Declared first, destroyed last: the services post into the queue, the jobs
// pool posts into it too and runs the HTTPS transfers, and the ad service
// reads reachability, so those outlive the rest. The pool goes just before
// the queue: it drops its waiting jobs and waits for the running ones.
struct DeviceServices {
    DeviceServices() = default;
    DeviceServices(DeviceServices&&) = default;
    // Assigning over a live set would free its queue before the services
    // that post into it; make a new set instead.
    DeviceServices& operator=(DeviceServices&&) = delete;

    std::unique_ptr<MainThreadQueue> mainThread;
    // Short background jobs of the engine and the services (resource loads,
    // HTTPS); results come back through mainThread.
    std::unique_ptr<JobPool> jobs;
    std::unique_ptr<Reachability> reachability;
    std::unique_ptr<UrlOpener> urlOpener;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<NativeShare> nativeShare;  // null: the native share class is missing
    std::unique_ptr<NativeGallery> nativeGallery;
    std::unique_ptr<NativePermissions> nativePermissions;
    std::unique_ptr<NativeImagePicker> nativeImagePicker;
    std::unique_ptr<HttpsClient> https;
    std::unique_ptr<AdService> ads;

    // Once per frame on the main thread: advances the ad service, then runs
    // everything queued for the main thread.
    void update();
};

struct DesktopServiceOptions {
    std::filesystem::path dataDir;       // Shared/ (and the headless Gallery/) are written below it
    // Where "save to gallery" copies pictures. Empty: the user's pictures
    // folder for "desktop" (<dataDir>/Gallery when there is none), <dataDir>/Gallery for
    // "headless", so scripted runs never write into the user's folders.
    std::filesystem::path galleryDir;
    std::optional<bool> network;         // --network on|off; unset: ask the network interfaces
    SimulatedAdOptions ads;              // --ads fill|nofill|slow
    std::filesystem::path imagePickPath; // what the image picker returns; empty: every pick is cancelled
    bool hasDisplay = false;             // links are opened only with a display
    std::string urlOpenerProgram = "xdg-open";  // also opens the share sheet's folders
    StoreWebPages storeWebPages;         // store links as web pages (the desktop has no store app)
    CurlHttpsClientOptions https;        // maxWorkers is not used: requests run on the jobs pool
    std::size_t jobThreads = 4;          // threads of the jobs pool
    LogSink log = stderrLogSink();       // levels: LogInfo, LogWarning, LogError
};

// "on" -> true, "off" -> false, anything else -> nothing (for --network).
std::optional<bool> parseNetworkSwitch(std::string_view word);

// The test set (no devices; links, shares and HTTPS go nowhere): what a runtime
// has until the app installs the services of its backend.
DeviceServices makeStandInDeviceServices();

DeviceServices makeDesktopServices(const DesktopServiceOptions& options);
// The services of a backend by name, or nothing (after logging an error) for
// an unknown name.
std::optional<DeviceServices> makeDeviceServices(std::string_view backend, const DesktopServiceOptions& options);
std::vector<std::string_view> deviceServiceBackends();

}  // namespace platform
