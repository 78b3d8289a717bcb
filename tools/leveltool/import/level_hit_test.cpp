/*
 * Finds the region under a pixel, rejecting by bounding box before testing triangles, first for
 * the region and then for each triangle.
 */
#include "leveltool/import/level_hit_test.h"

#include <algorithm>

namespace level_import {
namespace {

bool triangleContains(const coloring::LevelPoint& a, const coloring::LevelPoint& b, const coloring::LevelPoint& c,
                      float x, float y) {
    if (x < std::min({a.x, b.x, c.x}) || x > std::max({a.x, b.x, c.x}) || y < std::min({a.y, b.y, c.y}) ||
        y > std::max({a.y, b.y, c.y}))
        return false;
    // Each cross product tells on which side of one edge the point lies; equal signs mean inside,
    // for either winding. For (0,0), (4,0), (0,4) and the point (1,1) they are 4, 8 and 4. A
    // triangle without area contains nothing.
    float d1 = (x - b.x) * (a.y - b.y) - (a.x - b.x) * (y - b.y);
    float d2 = (x - c.x) * (b.y - c.y) - (b.x - c.x) * (y - c.y);
    float d3 = (x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y);
    if (d1 == 0 || d2 == 0 || d3 == 0) return false;
    return (d1 < 0) == (d2 < 0) && (d2 < 0) == (d3 < 0);
}

}  // namespace

bool pixelInRegion(const coloring::Region& region, int px, int py) {
    const auto& b = region.bounds;
    float fx = static_cast<float>(px), fy = static_cast<float>(py);
    if (fx < b.minX || fx > b.maxX || fy < b.minY || fy > b.maxY) return false;
    // Region points are stored relative to the top-left corner of the bounds.
    float x = fx - static_cast<float>(b.minX), y = fy - static_cast<float>(b.minY);
    const auto& t = region.triangles;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        if (triangleContains(region.points[t[i]], region.points[t[i + 1]], region.points[t[i + 2]], x, y)) return true;
    return false;
}

int regionAt(const coloring::LevelFileData& level, int px, int py) {
    for (std::size_t i = 0; i < level.regions.size(); ++i)
        if (pixelInRegion(level.regions[i], px, py)) return static_cast<int>(i);
    return -1;
}

}  // namespace level_import
