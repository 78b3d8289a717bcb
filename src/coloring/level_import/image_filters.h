// Small filters the importer runs before and after colour reduction.
//
//   platform::Image smooth = level_import::medianFilter3(photo, 2);  // takes the grain out, keeps edges
//   platform::Image calm = level_import::adaptiveSmooth(smooth, 5, 225, 2);  // grain gone, edges kept
//   level_import::majorityFilter(width, height, indices);     // rounds off ragged colour borders
#pragma once
#include <cstdint>
#include <vector>

#include "platform/devices/pixel_image.h"

namespace level_import {

// 3x3 median of each channel; border pixels use the nearest pixels inside.
// Runs on `threads` threads (0: one per hardware thread).
platform::Image medianFilter3(const platform::Image& image, int threads = 1);

// Edge-preserving smoothing (an adaptive local-mean filter): where the
// variance within `radius` pixels is well below `noiseVariance` (grain on
// a gentle gradient) a pixel becomes the local mean; near edges of higher
// contrast it keeps its value, so edges neither blur nor grow halos. Before
// colour reduction it lets a colour border follow the picture's real
// gradient instead of its grain.
platform::Image adaptiveSmooth(const platform::Image& image, int radius, double noiseVariance, int threads = 1);
// The same, over the picture itself: 8 bytes a pixel of scratch instead of a
// second picture and 20.
void adaptiveSmoothInPlace(platform::Image& image, int radius, double noiseVariance, int threads = 1);

// Gives a pixel the value that at least five of its 3x3 neighbourhood hold.
void majorityFilter(int width, int height, std::vector<std::uint8_t>& values);

}  // namespace level_import
