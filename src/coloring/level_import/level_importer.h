// The level importer: a picture in, a coloring level out.
//
//   level_import::ImportSettings settings;            // 24 colours, 40 px regions, 1024 px, 2 px outlines,
//                                                     // borders within 1 px of the pixel edges
//   coloring::LevelFileData level;
//   level_import::ImportReport report;
//   std::string error;
//   if (!level_import::importPicture(photo, settings, level, report, error)) fail(error);
//   // or, for a drawing with its own black lines and a coloured copy:
//   level_import::importLineArt(art, coloured, settings, level, report, error);
//   settings.cancelled = [&worker] { return worker.Stopping(); };   // checked between steps and regions
//
// A full-colour picture is reduced to `colors` colours; each connected area
// of one colour becomes a region, and areas too small to see or too thin to
// keep a fill after the outline is drawn join the neighbour they share the
// longest border with. Line art's regions are the areas its dark lines
// enclose, each painted in the reference picture's dominant colour there;
// the lines themselves stay black. Then every region's border is traced and
// simplified once for both sides, shrunk by half the outline width,
// triangulated around its holes, and given a number at the centre of its
// largest inscribed circle.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "coloring/level_format/level_file_data.h"
#include "platform/devices/pixel_image.h"

namespace level_import {

struct ImportSettings {
    int colors = 24;         // palette size asked for (2..256)
    int minRegion = 40;      // smallest region kept, in pixels
    int maxRegions = 0;      // photos: beyond this many regions the smallest join neighbours (0: no limit)
    int maxSize = 1024;      // longer side of the level; larger inputs are scaled down
    double lineWidth = 2.0;  // black outline between neighbouring regions, in pixels
    double tolerance = 1.0;  // how far simplified borders may leave the traced pixel edges, in pixels
    int threads = 0;         // 0: one per hardware thread
    std::function<void(const std::string&)> progress;  // one line per step, for the user
    // Asked (from any of the import's threads) before each step and each
    // region; once it answers true the import ends with kCancelledError.
    std::function<bool()> cancelled;
    int smoothing = 1;  // passes that round the simplified borders into curves (0: straight segments)
    // Width of fill a finger needs, in picture pixels: a region without room
    // for that much inside its outline joins a neighbour (line art: is
    // dropped). 2 keeps one pixel on each side of the deepest point.
    double tapWidth = 2.0;
};

inline constexpr const char* kCancelledError = "the import was cancelled";

struct StageTime {
    std::string name;
    double seconds = 0;
};

struct ImportReport {
    std::vector<StageTime> stages;
    int regions = 0;
    int colors = 0;
    std::size_t vertices = 0;
    std::size_t triangles = 0;
    int mergedRegions = 0;   // joined a neighbour (too small or too thin)
    int droppedRegions = 0;  // left to the black background
};

// Checks the ranges; the message names the setting.
bool checkSettings(const ImportSettings& settings, std::string& error);

bool importPicture(const platform::Image& picture, const ImportSettings& settings, coloring::LevelFileData& out,
                   ImportReport& report, std::string& error);

bool importLineArt(const platform::Image& art, const platform::Image& reference, const ImportSettings& settings,
                   coloring::LevelFileData& out, ImportReport& report, std::string& error);

}  // namespace level_import
