// Reduction of a picture to at most N colours by k-means in CIELAB, where
// distances follow what the eye sees. The pixels are first binned by their
// top 6 bits per channel, so the iterations run over the picture's distinct
// colours (tens of thousands for a photo) rather than over every pixel, and
// the result does not depend on a random start: the first centre is the most
// frequent colour, each next one the colour farthest from all centres so far
// (weighted by how often it occurs).
//
//   level_import::QuantizedImage q;
//   if (!level_import::quantizeColors(picture, 24, q, error)) fail(error);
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

bool quantizeColors(const platform::Image& image, int colors, QuantizedImage& out, std::string& error);

}  // namespace level_import
