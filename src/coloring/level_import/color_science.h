// Colour distances for the importer: 8-bit sRGB to CIELAB (D65) and the
// CIEDE2000 difference, which follows what the eye sees as "a different
// colour" far better than distances in RGB.
//
//   double d = level_import::ciede2000(level_import::srgbToLab(255, 0, 0), level_import::srgbToLab(250, 10, 5));
#pragma once
#include <cstdint>

namespace level_import {

struct Lab {
    double L = 0, a = 0, b = 0;
};

Lab srgbToLab(std::uint8_t r, std::uint8_t g, std::uint8_t b);
double ciede2000(const Lab& x, const Lab& y);

}  // namespace level_import
