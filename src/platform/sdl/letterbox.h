// letterbox: where an app of a fixed shape shows in a window of another shape.
// The app gets the largest area of its own shape that fits, centred; the rest
// of the window is bars. Nothing is stretched or cut off.
//
//   platform::IntRect area = platform::letterbox(1920, 1080, 540, 960);  // {656, 0, 608, 1080}
#pragma once
#include <cstdint>

#include "platform/devices/render_device.h"

namespace platform {

// The area of shape shapeW x shapeH inside a window of windowW x windowH.
// A window of the app's own shape is the whole area; an empty window or shape
// gives the whole window.
inline IntRect letterbox(int windowW, int windowH, int shapeW, int shapeH) {
    if (windowW <= 0 || windowH <= 0 || shapeW <= 0 || shapeH <= 0) return {0, 0, windowW, windowH};
    // Compared in whole numbers so a window of exactly the shape gets no bars.
    const std::int64_t wide = std::int64_t(windowW) * shapeH, tall = std::int64_t(windowH) * shapeW;
    int w = windowW, h = windowH;
    if (wide > tall) w = static_cast<int>((std::int64_t(windowH) * shapeW + shapeH / 2) / shapeH);
    else if (wide < tall) h = static_cast<int>((std::int64_t(windowW) * shapeH + shapeW / 2) / shapeW);
    if (w < 1) w = 1;
    if (h < 1) h = 1;
    return {(windowW - w) / 2, (windowH - h) / 2, w, h};
}

}  // namespace platform
