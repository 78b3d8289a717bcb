// The sets of device services, picked by name at start-up; the concrete
// services are named here and in platform/backends only.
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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/curl_fetch.h"
#include "platform/devices/device_services.h"
#include "platform/devices/simulated_ad_options.h"
#include "platform/support/log_sink.h"

namespace platform {

struct DesktopServiceOptions {
    std::filesystem::path dataDir;  // Shared/ (and the headless Gallery/) are written below it
    // Where "save to gallery" copies pictures. Empty: the user's pictures
    // folder for "desktop" (<dataDir>/Gallery when there is none), <dataDir>/Gallery for
    // "headless", so scripted runs never write into the user's folders.
    std::filesystem::path galleryDir;
    std::optional<bool> network;                // --network on|off; unset: ask the network interfaces
    SimulatedAdOptions ads;                     // --ads fill|nofill|slow
    std::filesystem::path imagePickPath;        // what the image picker returns; empty: every pick is cancelled
    bool hasDisplay = false;                    // links are opened only with a display
    std::string urlOpenerProgram = "xdg-open";  // also opens the share sheet's folders
    StoreWebPages storeWebPages;                // store links as web pages (the desktop has no store app)
    CurlHttpsClientOptions https;               // maxWorkers is not used: requests run on the jobs pool
    std::size_t jobThreads = 4;                 // threads of the jobs pool
    LogSink log = stderrLogSink();              // levels: LogInfo, LogWarning, LogError
};

DeviceServices makeDesktopServices(const DesktopServiceOptions& options);
// The services of a backend by name, or nothing (after logging an error) for
// an unknown name.
std::optional<DeviceServices> makeDeviceServices(std::string_view backend, const DesktopServiceOptions& options);
std::vector<std::string_view> deviceServiceBackends();

}  // namespace platform
