// The rule every catalog palette keeps so that a child sees each colour as
// its own: no two colours closer than kMinColorDistance in CIEDE2000 (about
// where "a shade lighter" becomes "another colour" for an untrained eye), and
// at most kMaxNearWhites near-white colours (L* above kNearWhiteLightness and
// chroma below kNearWhiteChroma: white, cream, the palest tints), since
// painting one of those over the white picture looks like nothing happened.
//
//   const PaletteReport r = checkPalette({{255, 253, 231}, {250, 250, 250}});
//   if (!r.ok()) ADD_FAILURE() << r.describe();
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "coloring/level_import/color_science.h"

namespace coloring_test {

inline constexpr double kMinColorDistance = 10;
inline constexpr double kNearWhiteLightness = 92;
inline constexpr double kNearWhiteChroma = 15;
inline constexpr int kMaxNearWhites = 1;

struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
};

inline std::string hexOf(const Rgb8& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

inline bool isNearWhite(const Rgb8& c) {
    const level_import::Lab lab = level_import::srgbToLab(c.r, c.g, c.b);
    return lab.L > kNearWhiteLightness && std::hypot(lab.a, lab.b) < kNearWhiteChroma;
}

struct PaletteReport {
    struct ClosePair {
        int first, second;  // palette indices, first < second
        double distance;
    };
    std::vector<Rgb8> colors;
    std::vector<ClosePair> close;
    std::vector<int> nearWhites;

    bool ok() const { return close.empty() && static_cast<int>(nearWhites.size()) <= kMaxNearWhites; }

    // One line per fault, naming the colours by index and hex.
    std::string describe() const {
        auto name = [&](int i) { return std::to_string(i) + " " + hexOf(colors[static_cast<size_t>(i)]); };
        std::string out;
        for (const ClosePair& p : close) {
            char d[32];
            std::snprintf(d, sizeof d, "%.1f", p.distance);
            out += "colours " + name(p.first) + " and " + name(p.second) + " are " + d + " apart (at least " +
                   std::to_string(static_cast<int>(kMinColorDistance)) + ")\n";
        }
        if (static_cast<int>(nearWhites.size()) > kMaxNearWhites) {
            out += std::to_string(nearWhites.size()) + " near-white colours (at most " +
                   std::to_string(kMaxNearWhites) + "):";
            for (int i : nearWhites) out += " " + name(i);
            out += "\n";
        }
        return out;
    }
};

inline PaletteReport checkPalette(const std::vector<Rgb8>& colors) {
    PaletteReport report;
    report.colors = colors;
    std::vector<level_import::Lab> lab;
    for (const Rgb8& c : colors) lab.push_back(level_import::srgbToLab(c.r, c.g, c.b));
    for (size_t i = 0; i < lab.size(); ++i) {
        if (isNearWhite(colors[i])) report.nearWhites.push_back(static_cast<int>(i));
        for (size_t j = i + 1; j < lab.size(); ++j) {
            const double d = level_import::ciede2000(lab[i], lab[j]);
            if (d < kMinColorDistance) report.close.push_back({static_cast<int>(i), static_cast<int>(j), d});
        }
    }
    return report;
}

}  // namespace coloring_test
