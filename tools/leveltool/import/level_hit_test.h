// The app's tap rule on level records: a pixel belongs to the first region in
// file order whose inclusive bounds and triangles contain it, and a point
// exactly on a triangle's edge line is outside that triangle. The importer
// places number labels with it, so a label always hits its own region.
//
//   int id = level_import::regionAt(level, px, py);  // -1: no region there
#pragma once
#include "coloring/level_format/level_file_data.h"

namespace level_import {

bool pixelInRegion(const coloring::Region& region, int px, int py);
int regionAt(const coloring::LevelFileData& level, int px, int py);

}  // namespace level_import
