// DeviceServices: everything the device offers the system besides window,
// input and sound: the main-thread queue, the pool of background jobs, URL
// opener, reachability, share sheet, native share / gallery / permissions /
// image picker, HTTPS GET and the ad service. Which implementations fill it is
// chosen by name in platform/backends/device_service_table.h.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/ad_service.h"
#include "platform/devices/https_client.h"
#include "platform/devices/native_gallery.h"
#include "platform/devices/native_image_picker.h"
#include "platform/devices/native_permissions.h"
#include "platform/devices/native_share.h"
#include "platform/devices/reachability.h"
#include "platform/devices/share_sheet.h"
#include "platform/devices/url_opener.h"
#include "platform/support/job_pool.h"
#include "platform/support/log_sink.h"
#include "platform/support/main_thread_queue.h"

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

// "on" -> true, "off" -> false, anything else -> nothing (for --network).
std::optional<bool> parseNetworkSwitch(std::string_view word);

// The test set (no devices; links, shares and HTTPS go nowhere): what a runtime
// is given until the app installs the services of its backend (defined with
// the table of service sets, platform/backends/device_service_table.cpp).
DeviceServices makeStandInDeviceServices();

}  // namespace platform
