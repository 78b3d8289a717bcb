// The parsed picture of one coloring level: its size, its palette and its
// regions as triangulated polygons. Plain records, standard library only, so
// the parser, the writer, the importer, leveltool and the app share them.
//
// Coordinates are picture pixels with the origin at the bottom-left corner,
// x to the right and y upwards. A region's points are relative to the
// corner (minX, minY) of its bounds.
#pragma once
#include <cstdint>
#include <vector>

namespace coloring {

// Inclusive pixel bounds of a region.
struct RegionBounds {
    std::int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;  // field order as stored

    RegionBounds() = default;
    RegionBounds(std::int32_t minX_, std::int32_t minY_, std::int32_t maxX_, std::int32_t maxY_)
        : minX(minX_), maxX(maxX_), minY(minY_), maxY(maxY_) {}
    std::int32_t Width() const { return maxX - minX + 1; }
    std::int32_t Height() const { return maxY - minY + 1; }
    bool operator==(const RegionBounds&) const = default;
};

// A palette colour, components 0..1; alpha is always 1 in level files.
struct LevelColor {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const LevelColor&) const = default;
};

struct LevelPoint {
    float x = 0, y = 0;
    bool operator==(const LevelPoint&) const = default;
};

struct Region {
    std::int32_t id = 0;          // ordinal in the file; the key of saved progress
    std::int32_t colorIndex = 0;  // into the palette; negative: never coloured, never counted
    RegionBounds bounds;
    std::int32_t numberX = 0, numberY = 0;  // label position in picture pixels
    std::int32_t numberSize = 0;            // label size in picture pixels; the region's size for hints
    std::vector<LevelPoint> points;         // relative to (bounds.minX, bounds.minY)
    std::vector<std::int32_t> triangles;    // indices into points, three per triangle
    bool operator==(const Region&) const = default;
};

struct LevelFileData {
    std::int32_t imageWidth = 0;
    std::int32_t imageHeight = 0;
    std::vector<LevelColor> colors;
    std::vector<Region> regions;  // position == id
    bool operator==(const LevelFileData&) const = default;
};

}  // namespace coloring
