#include "coloring/level_import/detail_preset.h"

#include <algorithm>
#include <cmath>

#include "coloring/level_import/image_input.h"

namespace level_import {
namespace {

struct Level {
    Detail detail;
    const char* name;
    int colors;
    int regionTarget;
    double tapWidth;    // screen pixels at the highest zoom
    double areaFactor;  // smallest region in squares of the tap width: regions are seldom round
};

// Hard keeps regions a fingertip wide (about 40 screen pixels, the size of a
// comfortable touch target); the easier levels keep fewer, larger regions in
// fewer colours.
constexpr Level kLevels[] = {
    {Detail::Easy, "easy", 10, 150, 90, 2.0},
    {Detail::Medium, "medium", 16, 350, 60, 1.5},
    {Detail::Hard, "hard", 24, 900, 40, 1.5},
};

const Level& levelOf(Detail d) {
    for (const Level& l : kLevels)
        if (l.detail == d) return l;
    return kLevels[1];
}

}  // namespace

bool parseDetail(std::string_view name, Detail& out) {
    for (const Level& l : kLevels)
        if (name == l.name) {
            out = l.detail;
            return true;
        }
    return false;
}

const char* detailName(Detail detail) { return levelOf(detail).name; }

double maxZoomPixelSpan(int levelWidth, int levelHeight, const TapScreen& screen) {
    const double w = std::max(1, levelWidth), h = std::max(1, levelHeight);
    const double fit = std::min({screen.frameWidth / w, screen.frameHeight / h, 2.05});
    const double maxZoom = std::max(1.0, screen.maxScale + (fit < 1 ? 1 / fit : -fit));
    return fit * maxZoom;
}

DetailPreset detailPreset(Detail detail, int levelWidth, int levelHeight, const TapScreen& screen) {
    const Level& l = levelOf(detail);
    DetailPreset p;
    p.colors = l.colors;
    p.regionTarget = l.regionTarget;
    p.tapWidth = l.tapWidth;
    p.minWidth = l.tapWidth / maxZoomPixelSpan(levelWidth, levelHeight, screen);
    p.minRegion = static_cast<int>(std::ceil(l.areaFactor * p.minWidth * p.minWidth));
    return p;
}

void applyDetail(Detail detail, int pictureWidth, int pictureHeight, ImportSettings& settings) {
    int w = 0, h = 0;
    fittedSize(pictureWidth, pictureHeight, settings.maxSize, w, h);
    const DetailPreset p = detailPreset(detail, w, h);
    settings.colors = p.colors;
    settings.maxRegions = p.regionTarget;
    settings.tapWidth = p.minWidth;
    settings.minRegion = p.minRegion;
}

}  // namespace level_import
