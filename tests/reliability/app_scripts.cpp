/*
 * Builds the text scripts that drive the app, one command per line, and writes them to disk.
 * Painting and settings scripts are derived from JSON the caller passes in, and scaleTaps can then
 * rewrite the tap positions of a finished script.
 */
#include "reliability/app_scripts.h"

#include <fstream>
#include <sstream>

namespace reliability {
namespace {

std::string tapAt(const nlohmann::json& screen) {
    return "tap " + std::to_string(static_cast<int>(screen[0].get<double>())) + " " +
           std::to_string(static_cast<int>(screen[1].get<double>())) + "\nframes 2\n";
}

}  // namespace

std::string paintEveryRegion(const nlohmann::json& gameDump, const std::string& after) {
    std::string s;
    const nlohmann::json& coloring = gameDump["coloring"];
    // Finishing a colour selects the next one by itself (and its swatch leaves the bar).
    for (const auto& swatch : coloring["palette"]) {
        // Regions without a screen position are skipped, as there is nowhere to tap.
        for (const auto& region : coloring["regions"])
            if (region["color"] == swatch["color"] && !region["screen"].is_null()) s += tapAt(region["screen"]) + after;
    }
    return s;
}

std::string flipSettings(int rounds, const nlohmann::json& storedSettings) {
    // Music is on at 1 ("DMS"), the long sound at 2 ("DLS"); both start so on a first run.
    const bool musicOn = storedSettings.value("DMS", 1) != 2;
    const bool longSoundOn = storedSettings.value("DLS", 2) != 1;
    const std::string music[2] = {"MusicOn", "MusicOf"}, longSound[2] = {"LongSoundOn", "LongSoundOf"};
    std::string s;
    // Each round clicks both switches twice and so ends where it began. With music off, the XOR
    // picks "MusicOf" first and "MusicOn" second, the object visible at each moment.
    for (int i = 0; i < rounds; ++i)
        for (int flip = 0; flip < 2; ++flip)
            s += "click " + music[flip ^ !musicOn] + "\nframes 1\nclick " + longSound[flip ^ !longSoundOn] +
                 "\nframes 1\n";
    return s;
}

std::string scaleTaps(const std::string& script, double factor) {
    std::istringstream in(script);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string word;
        double x = 0, y = 0;
        // Only complete tap lines change, and results are cut to whole numbers: "tap 100 41" at
        // 0.5 becomes "tap 50 20".
        if (words >> word && word == "tap" && words >> x >> y)
            line = "tap " + std::to_string(static_cast<int>(x * factor)) + " " +
                   std::to_string(static_cast<int>(y * factor));
        out += line + "\n";
    }
    return out;
}

bool writeScript(const std::filesystem::path& path, const std::string& script) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << script;
    // Flushing before the check makes a late write error count as failure.
    return static_cast<bool>(out.flush());
}

}  // namespace reliability
