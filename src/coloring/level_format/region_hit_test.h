// The tap rule on level records: a pixel belongs to the first region in file
// order whose inclusive bounds and triangles contain it, and a point exactly
// on a triangle's edge line is outside that triangle. The game manager hits
// regions with it, and the importer places number labels with it, so a label
// always hits its own region. A tap on no region (an outline between
// regions) goes to the nearest region within a few pixels.
//
//   const coloring::Region* r = coloring::FindRegionInFileOrder(level, px, py);  // nullptr: none
//   r = coloring::FindNearestRegion(px, py, 4, [&](int x, int y) { return grid lookup at (x, y); });
#pragma once
#include <functional>

#include "coloring/level_format/level_file_data.h"

namespace coloring {

// Inside the region's bounds (inclusive) and strictly inside one of its
// triangles. A triangle naming a point the region does not have is skipped.
bool IsPixelInRegion(const Region& region, int pixelX, int pixelY);

// The first region in file order that holds the pixel, or nullptr.
const Region* FindRegionInFileOrder(const LevelFileData& data, int pixelX, int pixelY);

// The id of that region, or -1.
int RegionIdAt(const LevelFileData& data, int pixelX, int pixelY);

// The region a pixel belongs to by the rule above (a file-order walk or a
// faster lookup giving the same answer), or nullptr.
using RegionAtPixel = std::function<const Region*(int pixelX, int pixelY)>;

// The region under the pixel or, when there is none, the region of the
// nearest pixel within `radius` pixels (Euclidean distance between pixel
// positions) that has one; among pixels at the same distance the earliest
// region in file order (lowest id) wins. nullptr when no pixel of the disc
// has a region, or for a negative radius. The radius is capped at
// kMaxNearestRegionRadius.
constexpr int kMaxNearestRegionRadius = 64;
const Region* FindNearestRegion(int pixelX, int pixelY, int radius, const RegionAtPixel& regionAt);

}  // namespace coloring
