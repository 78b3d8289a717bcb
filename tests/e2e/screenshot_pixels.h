// Pixel checks on the screenshots of end-to-end runs.
#pragma once
#include <cstdint>
#include <cstdlib>

#include "platform/devices/pixel_image.h"

namespace e2e {

struct Rgb {
    int r, g, b;
};

inline Rgb pixel(const platform::Image& img, int x, int y) {
    const std::uint8_t* p = img.pixel(x, y);
    return {p[0], p[1], p[2]};
}

// Each channel within the tolerance.
inline bool near(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace e2e
