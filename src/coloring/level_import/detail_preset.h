// Detail levels: how much there is to colour in an imported photo. Each level
// is a preset of a colour count, a region target and a smallest region,
// chosen in screen terms so that at the picture view's highest zoom on a
// 1080 x 1920 phone every region is at least the level's tap width across.
//
//   level_import::Detail detail;
//   if (!level_import::parseDetail("hard", detail)) fail("easy, medium or hard");
//   level_import::ImportSettings settings;
//   level_import::applyDetail(detail, photo.width, photo.height, settings);  // colours, regions, sizes
//   // --colors and --min-region given by hand are set after this and win
//
// The sizes depend on the level's size (the picture scaled to settings.maxSize):
// a small picture is enlarged to fill the view, a large one is shrunk, and the
// highest zoom follows from that fit, so set maxSize before applyDetail.
#pragma once
#include <string_view>

#include "coloring/level_import/level_importer.h"

namespace level_import {

enum class Detail { Easy, Medium, Hard };

inline constexpr Detail kAllDetails[] = {Detail::Easy, Detail::Medium, Detail::Hard};

// "easy", "medium", "hard"; false for anything else.
bool parseDetail(std::string_view name, Detail& out);
const char* detailName(Detail detail);

// The phone the presets are worked out for: the picture frame of the game
// view on a 1080 x 1920 screen (the view between the bars, less the picture
// area's edge padding) and the picture area's maxScale term.
struct TapScreen {
    double frameWidth = 1080 - 2 * 30;
    double frameHeight = 1920 - 570 - 2 * 30;
    double maxScale = 4;
};

// How many screen pixels one picture pixel of a w x h level spans at the
// highest zoom: the picture view fits the level into the frame (enlarging it
// at most 2.05 times) and lets the player zoom to maxScale + 1/fit (or
// maxScale - fit for an enlarged picture, never below 1).
double maxZoomPixelSpan(int levelWidth, int levelHeight, const TapScreen& screen = {});

struct DetailPreset {
    int colors = 0;
    int regionTarget = 0;  // at most this many regions; the smallest merge first beyond it
    double tapWidth = 0;   // screen pixels every region is across at the highest zoom
    double minWidth = 0;   // the same in picture pixels of the level
    int minRegion = 0;     // smallest region kept, in picture pixels of the level
};

DetailPreset detailPreset(Detail detail, int levelWidth, int levelHeight, const TapScreen& screen = {});

// Sets colors, maxRegions, tapWidth and minRegion of `settings` for a picture
// of pictureWidth x pictureHeight, scaled to settings.maxSize.
void applyDetail(Detail detail, int pictureWidth, int pictureHeight, ImportSettings& settings);

}  // namespace level_import
