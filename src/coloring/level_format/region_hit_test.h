// The tap rule on level records: a pixel belongs to the first region in file
// order whose inclusive bounds and triangles contain it, and a point exactly
// on a triangle's edge line is outside that triangle. The game manager hits
// regions with it, and the importer places number labels with it, so a label
// always hits its own region.
//
//   const coloring::Region* r = coloring::FindRegionInFileOrder(level, px, py);  // nullptr: none
#pragma once
#include "coloring/level_format/level_file_data.h"

namespace coloring {

// Inside the region's bounds (inclusive) and strictly inside one of its
// triangles. A triangle naming a point the region does not have is skipped.
bool IsPixelInRegion(const Region& region, int pixelX, int pixelY);

// The first region in file order that holds the pixel, or nullptr.
const Region* FindRegionInFileOrder(const LevelFileData& data, int pixelX, int pixelY);

// The id of that region, or -1.
int RegionIdAt(const LevelFileData& data, int pixelX, int pixelY);

}  // namespace coloring
