// The bytes of a binary level file for a LevelFileData: the inverse of
// LevelFileReader. Colours go back to integers 0..255 by rounding (a parsed
// colour c/255 gives c again), bounds to x, y, width = maxX - minX + 1 and
// height = maxY - minY + 1, and regions are written in list order (a region's
// id is its position, so ids are not stored). Standard library only.
//
//   std::vector<std::uint8_t> bytes = levelFileBytes(data);
//   // parseLevelFile(bytes, copy, error) gives copy == data
#pragma once
#include <cstdint>
#include <vector>

#include "coloring/level_format/level_file_data.h"

namespace coloring {

std::vector<std::uint8_t> levelFileBytes(const LevelFileData& data);

// A colour component 0..1 as the file stores it: rounded, clamped to 0..255.
std::int32_t colorComponentToByte(float component);

}  // namespace coloring
