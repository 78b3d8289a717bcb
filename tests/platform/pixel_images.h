// Test pictures made pixel by pixel.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/devices/pixel_image.h"

namespace testimages {

// A w x h picture whose pixel (x, y) is set by fill(x, y, rgba).
template <class Fill>
platform::Image make(int w, int h, Fill fill) {
    platform::Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) fill(x, y, &img.rgba[(static_cast<std::size_t>(y) * w + x) * 4]);
    return img;
}

}  // namespace testimages
