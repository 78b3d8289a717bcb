// Script pieces that walk the coloring book of the real app: from the first
// start into the first category, opening its first picture, and painting a
// whole picture from the dump of its game screen (taps go where that dump
// says a region shows; the picture is laid out the same way in every run).
#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace e2e {

inline const nlohmann::json& coloringOf(const nlohmann::json& dump) { return dump["coloring"]; }

// From the launch (intro included) to the first category of the library.
inline const std::string kToCategory = "seconds 5.3\nclick BoyamaButon\nframes 10\ntap 360 230\nframes 20\n";
// The first two cells of the first category.
inline const std::string kOpenCat = "tap 280 560\nseconds 1.5\n";
inline const std::string kOpenDog = "tap 800 560\nseconds 1.5\n";

inline std::string tapAt(const nlohmann::json& screen) {
    return "tap " + std::to_string(int(screen[0])) + " " + std::to_string(int(screen[1])) + "\nframes 3\n";
}

// The colourable colour with the most regions that show on screen, those
// regions in id order, and where its palette button is (null when it does not show).
struct BusiestColour {
    int colour = -1;
    std::vector<nlohmann::json> regions;
    nlohmann::json paletteTap;
};
inline BusiestColour busiestColour(const nlohmann::json& game) {
    std::map<int, std::vector<nlohmann::json>> byColour;
    for (const auto& r : coloringOf(game)["regions"])
        if (int(r["color"]) >= 0 && !r["screen"].is_null()) byColour[int(r["color"])].push_back(r);
    BusiestColour busiest;
    for (const auto& [c, regions] : byColour)
        if (busiest.colour < 0 || regions.size() > busiest.regions.size()) busiest = {c, regions, nullptr};
    for (const auto& p : coloringOf(game)["palette"])
        if (p["color"] == busiest.colour) busiest.paletteTap = p["screen"];
    return busiest;
}

// Taps every colourable region of the level, colour by colour in palette order;
// finishing a colour moves the palette on to the next one by itself.
inline std::string paintAll(const nlohmann::json& game) {
    std::string script;
    for (const auto& colour : coloringOf(game)["palette"]) {
        for (const auto& r : coloringOf(game)["regions"])
            if (r["color"] == colour["color"] && !r["screen"].is_null()) script += tapAt(r["screen"]);
        script += "frames 10\n";
    }
    return script + "seconds 1\n";
}

}  // namespace e2e
