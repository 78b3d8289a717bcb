// AppOptions: the command line of the app binary. These names are relied on
// by people and tests. One table (AppOptions::table()) both parses them and
// writes the --help text, so the two cannot drift apart.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "platform/devices/backend.h"
#include "platform/devices/simulated_ad_options.h"

namespace engine {

struct AppOptions {
    std::string backend = "desktop";         // --backend NAME (--headless: "headless"); checked at start-up
    std::optional<int> width, height;        // --size WxH
    std::string dataDir;                     // --data-dir DIR
    bool fixedStep = false;                  // --fixed-step
    bool fullRedraw = false;                 // --full-redraw
    std::optional<DateTime> now;             // --now YYYY-MM-DDTHH:MM:SS
    std::optional<bool> network;             // --network on|off
    std::optional<platform::AdFill> adFill;  // --ads fill|nofill|slow
    std::optional<double> adLatency;         // --ad-latency SECONDS
    std::string scene = "YeniAcilisEkran";   // --scene NAME
    std::string logFile;                     // --log FILE
    std::string script;                      // --script FILE
    std::optional<std::uint64_t> seed;       // --seed N
    std::string platform = "Android";        // --platform NAME
    std::vector<std::string> resourceDirs;   // --resources DIR (searched first)
    std::string pickImage;                   // --pick-image FILE: what the image picker returns
    bool help = false;                       // --help, -h
    bool version = false;                    // --version

    // One option: its name, the placeholder of its value, what it means and
    // how it is stored.
    struct Row {
        const char* name;   // "--size"
        const char* value;  // "WxH" as --help shows it; nullptr: a flag that takes no value
        const char* help;   // '\n' continues on the next line of --help
        // Stores the value (nullptr for a flag) in out; false with error set.
        bool (*apply)(const char* value, AppOptions& out, std::string& error);
        const char* alias = nullptr;          // another name for the same option ("-h")
        std::string (*moreHelp)() = nullptr;  // lines listed under the option (the backends)
    };
    static std::span<const Row> table();

    // Parses argv; false with a message naming the bad option.
    static bool parse(int argc, const char* const* argv, AppOptions& out, std::string& error);
    static std::string usage();
    // The screen size: --size, else the backend's default.
    platform::BackendOptions backendOptions(const platform::BackendEntry& backend) const;
};

}  // namespace engine
