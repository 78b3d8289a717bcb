// Operations on whole-pixel rectangles (IntRect, in render_device.h): what
// clips, cached tiles and changed screen areas are made of. A rectangle with
// no width or no height is empty.
//
//   IntRect shown = intersect(clip, bounds);
//   if (!isEmpty(shown)) dirty = unite(dirty, shown);
#pragma once
#include <algorithm>
#include <cstdint>

#include "platform/devices/render_device.h"

namespace platform {

inline bool isEmpty(const IntRect& r) { return r.w <= 0 || r.h <= 0; }

inline IntRect intersect(const IntRect& a, const IntRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The smallest rectangle holding both; an empty one adds nothing.
inline IntRect unite(const IntRect& a, const IntRect& b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// They overlap or share an edge.
inline bool touches(const IntRect& a, const IntRect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

inline bool contains(const IntRect& outer, const IntRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

inline std::int64_t area(const IntRect& r) { return isEmpty(r) ? 0 : static_cast<std::int64_t>(r.w) * r.h; }

}  // namespace platform
