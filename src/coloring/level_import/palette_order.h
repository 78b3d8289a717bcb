// Numbering of the palette: colour 1 is the one covering the most of the
// picture, and each next number goes to the remaining colour that differs
// most from the one before it, so neighbouring numbers are never two
// similar shades. Ties go to the lower original position, so the same
// picture always gets the same numbers.
//
//   std::vector<int> order = level_import::paletteOrder(labs, areas);  // order[newIndex] = old index
#pragma once
#include <cstdint>
#include <vector>

#include "coloring/level_import/color_science.h"

namespace level_import {

// Colours with an area of 0 are left out.
std::vector<int> paletteOrder(const std::vector<Lab>& colors, const std::vector<std::int64_t>& area);

}  // namespace level_import
