// The screen-space bounding box of a local rectangle, and its whole-pixel
// form for the device's clip rectangle.
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/math.h"
#include "platform/devices/int_rect.h"
#include "platform/devices/render_device.h"

namespace engine {

inline Rect screenBounds(const Mat2D& localToScreen, const Rect& local) {
    Vec2 c[4] = {localToScreen.apply(local.min()), localToScreen.apply({local.x + local.width, local.y}),
                 localToScreen.apply(local.max()), localToScreen.apply({local.x, local.y + local.height})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels whose centres lie inside the rectangle.
inline platform::IntRect toPixelRect(const Rect& r) {
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.width)), y1 = static_cast<int>(std::lround(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

using platform::intersect;

}  // namespace engine
