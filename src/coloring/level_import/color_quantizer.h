// Reduction of a picture to at most N colours by k-means in CIELAB, where
// distances follow what the eye sees. The pixels are first binned by their
// top 6 bits per channel, so the iterations run over the picture's distinct
// colours (tens of thousands for a photo) rather than over every pixel, and
// the result does not depend on a random start: the first centre is the most
// frequent colour, each next one the colour farthest from all centres so far
// (weighted by how often it occurs). Weighing by pixel count loses a small
// area of a colour unlike the rest (a green iris in brown fur); given
// `distinctArea`, such an area with at least that many pixels well inside it
// keeps a colour of its own, taken from the two closest clusters joining.
//
//   level_import::QuantizedImage q;
//   if (!level_import::quantizeColors(picture, 24, q, error)) fail(error);
//   level_import::quantizeColors(photo, 24, q, error, 10);  // areas of 10 inner pixels keep their colour
//   // q.index[y * q.width + x] is a position in q.palette
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/devices/pixel_image.h"

namespace level_import {

inline constexpr int kMinColors = 2;
inline constexpr int kMaxColors = 256;

struct QuantizedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> index;                   // one palette position per pixel, rows from the top
    std::vector<std::array<std::uint8_t, 3>> palette;  // fewer than asked when the picture has fewer colours
};

// distinctArea 0: colours by pixel count alone.
bool quantizeColors(const platform::Image& image, int colors, QuantizedImage& out, std::string& error,
                    int distinctArea = 0);

}  // namespace level_import
