// RegionMap: which region every pixel of the working picture belongs to, and
// the clean-up that leaves only regions a player can see, tap and read a
// number in.
//
//   RegionMap map = level_import::connectedRegions(q.width, q.height, q.index);  // one region per area of a colour
//   level_import::mergeSmallRegions(map, 40, 2.0, paletteLab, 10);               // specks and slivers join a
//   neighbour,
//                                                                                // clear detail of 10 px stays
//   level_import::compactRegions(map);                                           // ids 0..n-1 again
//
// Regions are 4-connected: pixels that touch only at a corner belong to
// different regions, which keeps every region's outline a simple ring.
#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "coloring/level_import/color_science.h"

namespace level_import {

inline constexpr std::int32_t kBackground = -1;  // shows black: lines of line art, dropped regions

struct RegionMap {
    int width = 0;
    int height = 0;
    std::vector<std::int32_t> labels;   // region per pixel, rows from the top; kBackground for none
    std::vector<std::int32_t> colorOf;  // palette position per region id
    std::int32_t regionCount() const { return static_cast<std::int32_t>(colorOf.size()); }
    std::int32_t at(int x, int y) const { return labels[static_cast<std::size_t>(y) * width + x]; }
};

// Connected areas of equal value; value `skip` (if given) becomes background.
RegionMap connectedRegions(int width, int height, const std::vector<std::uint8_t>& values, int skip = -1);

// Distance from each pixel centre to the nearest border with another label
// (the picture's edge does not count), in pixels.
std::vector<float> distanceToBorder(const RegionMap& map);

// Merges every region smaller than `minArea` pixels, or without a pixel at
// least `minThickness` from its border, into a neighbour: the one sharing
// the longest border, counted shorter the more its colour differs. The
// cheapest go first, the cost being the area grown by the contrast to the
// most similar neighbour, so texture merges before detail. A region of at
// least `detailArea` pixels that is thick enough and differs clearly from
// every neighbour (a pupil, a mouth) stays; `detailArea` at `minArea` or
// above keeps no such detail. Regions without neighbours stay. Returns the
// number of regions merged away.
int mergeSmallRegions(RegionMap& map, int minArea, double minThickness, const std::vector<Lab>& paletteLab,
                      int detailArea = std::numeric_limits<int>::max());

// Joins neighbouring regions of the same colour (what merging leaves when a
// sliver between two parts of one colour joins one of them).
void joinSameColorNeighbours(RegionMap& map);

// The same test, but failing regions become background (line art, where
// regions are separated by lines and have no neighbour to join).
int dropSmallRegions(RegionMap& map, int minArea, double minThickness);

// Renumbers the remaining regions 0..n-1 in order of first appearance.
void compactRegions(RegionMap& map);

}  // namespace level_import
