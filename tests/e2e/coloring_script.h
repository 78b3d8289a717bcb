// Script lines for the coloring book's end-to-end tests, made from a previous
// run's dump: a tap where the dump says something shows, and taps that paint
// a whole level colour by colour.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace e2e {

inline const nlohmann::json& coloringOf(const nlohmann::json& dump) { return dump["coloring"]; }

inline std::string tapAt(const nlohmann::json& screen) {
    return "tap " + std::to_string(int(screen[0])) + " " + std::to_string(int(screen[1])) + "\nframes 3\n";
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
