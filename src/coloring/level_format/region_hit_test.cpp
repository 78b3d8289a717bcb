/*
 * Finds the region under a pixel by a cheap bounds test, then triangle by triangle, and can widen
 * to a disc around the pixel when nothing is there. The file-order walk and the id lookup share
 * one per-pixel test. The nearest search asks only its callback, so it agrees with them only as
 * far as the callback does.
 */
#include "coloring/level_format/region_hit_test.h"

#include <algorithm>
#include <vector>

#include "engine/math.h"
#include "framework/utilities/math_functions.h"

namespace coloring {

bool IsPixelInRegion(const Region& region, int pixelX, int pixelY) {
    const RegionBounds& b = region.bounds;
    const engine::Vec2 pixel{static_cast<float>(pixelX), static_cast<float>(pixelY)};
    if (!Quillon::Math::RectangleContainsPoint(pixel, static_cast<float>(b.minX), static_cast<float>(b.minY),
                                               static_cast<float>(b.maxX), static_cast<float>(b.maxY)))
        return false;
    // Points are stored relative to the bounds' minimum corner: with a minimum of (10, 20), pixel
    // (13, 25) is tested as (3, 5).
    const engine::Vec2 p = pixel - engine::Vec2{static_cast<float>(b.minX), static_cast<float>(b.minY)};
    const auto& points = region.points;
    const auto& triangles = region.triangles;
    auto point = [&](std::int32_t index, engine::Vec2& out) {
        if (index < 0 || static_cast<std::size_t>(index) >= points.size()) return false;
        out = {points[static_cast<std::size_t>(index)].x, points[static_cast<std::size_t>(index)].y};
        return true;
    };
    // Written as t + 2 < size so an empty list cannot wrap below zero; one or two leftover indices
    // are ignored.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        engine::Vec2 a, b2, c;
        if (!point(triangles[t], a) || !point(triangles[t + 1], b2) || !point(triangles[t + 2], c)) continue;
        if (Quillon::Math::TriangleContainsPoint(p, a, b2, c)) return true;
    }
    return false;
}

const Region* FindRegionInFileOrder(const LevelFileData& data, int pixelX, int pixelY) {
    for (const Region& region : data.regions)
        if (IsPixelInRegion(region, pixelX, pixelY)) return &region;
    return nullptr;
}

int RegionIdAt(const LevelFileData& data, int pixelX, int pixelY) {
    const Region* region = FindRegionInFileOrder(data, pixelX, pixelY);
    // The result is the position in data.regions, taken by pointer subtraction, not the region's
    // id field.
    return region ? static_cast<int>(region - data.regions.data()) : -1;
}

const Region* FindNearestRegion(int pixelX, int pixelY, int radius, const RegionAtPixel& regionAt) {
    if (radius < 0) return nullptr;
    if (const Region* under = regionAt(pixelX, pixelY)) return under;
    // Capped before squaring, which keeps r2 at 4096 or less and bounds the offset list.
    radius = std::min(radius, kMaxNearestRegionRadius);
    // The disc's offsets, nearest first; the search stops after the first
    // distance at which some pixel has a region.
    struct Offset {
        int dx, dy, squared;
    };
    std::vector<Offset> offsets;
    const int r2 = radius * radius;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (const int d2 = dx * dx + dy * dy; d2 > 0 && d2 <= r2) offsets.push_back({dx, dy, d2});
    // The sort leaves equal distances in no particular order, so the id comparison below settles
    // ties.
    std::sort(offsets.begin(), offsets.end(), [](const Offset& a, const Offset& b) { return a.squared < b.squared; });
    const Region* best = nullptr;
    int bestSquared = 0;
    for (const Offset& o : offsets) {
        // A hit at squared distance 1 still lets the other offsets at 1 compete, and the first at
        // 2 ends the search.
        if (best && o.squared > bestSquared) break;
        const Region* region = regionAt(pixelX + o.dx, pixelY + o.dy);
        if (!region || (best && best->id <= region->id)) continue;
        best = region;
        bestSquared = o.squared;
    }
    return best;
}

}  // namespace coloring
