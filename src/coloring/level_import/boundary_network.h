// BoundaryNetwork: the borders between regions as one planar network of
// chains, so a border shared by two regions is traced and simplified once
// and both regions keep meeting along the same line.
//
//   BoundaryNetwork net = BoundaryNetwork::trace(map);
//   net.simplify(1.0);
//   for (const RegionOutline::Polygon& p : net.outline(regionId).polygons) ...
//
// Points are pixel corners of the working picture (x right, y down, from 0
// to width / height). A chain runs between two nodes (corners where three or
// more labels meet, where two regions touch diagonally, the picture's
// corners) and has one label on each side; the picture's outside is a label
// too. Simplification keeps the nodes and accepts a shortcut only when no
// other part of the network lies in the area it cuts off or crosses it, so
// the simplified regions never overlap and no region loses a hole.
#pragma once
#include <cstdint>
#include <vector>

#include "coloring/level_import/region_map.h"

namespace level_import {

inline constexpr std::int32_t kOutside = -2;  // the label beyond the picture's edge

struct GridPoint {
    std::int32_t x = 0, y = 0;
    bool operator==(const GridPoint&) const = default;
};

struct RegionOutline {
    struct Polygon {
        std::vector<GridPoint> shell;               // closed implicitly (last point != first)
        std::vector<std::vector<GridPoint>> holes;  // the same
    };
    std::vector<Polygon> polygons;  // one for a 4-connected region
};

class BoundaryNetwork {
public:
    static BoundaryNetwork trace(const RegionMap& map);

    // Replaces runs of the staircase by straight segments that stay within
    // `tolerance` pixels of every corner they skip.
    void simplify(double tolerance);

    // The region's rings from the current (simplified or traced) chains.
    RegionOutline outline(std::int32_t region) const;

    std::size_t chainCount() const { return chains_.size(); }
    std::size_t pointCount() const;

private:
    struct Chain {
        std::vector<GridPoint> traced;  // corners where the direction changes, both ends included
        std::vector<GridPoint> points;  // current points (traced until simplified)
        std::int32_t left = 0, right = 0;
    };
    struct ChainUse {
        std::int32_t chain = 0;
        bool reversed = false;
    };
    using Ring = std::vector<ChainUse>;

    void buildRings();
    std::vector<GridPoint> ringPoints(const Ring& ring, bool traced) const;

    int width_ = 0, height_ = 0;
    std::vector<Chain> chains_;
    std::vector<std::vector<Ring>> rings_;  // per region
};

}  // namespace level_import
