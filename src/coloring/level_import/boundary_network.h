// BoundaryNetwork: the borders between regions as one planar network of
// chains, so a border shared by two regions is traced and simplified once
// and both regions keep meeting along the same line.
//
//   BoundaryNetwork net = BoundaryNetwork::trace(map);
//   net.simplify(1.0);
//   net.smooth(1);
//   for (const RegionOutline::Polygon& p : net.outline(regionId).polygons) ...
//
// Points are in pixels of the working picture (x right, y down, from 0 to
// width / height). A chain runs between two nodes (corners where three or
// more labels meet, where two regions touch diagonally, the picture's
// corners) and has one label on each side; the picture's outside is a label
// too. A traced chain follows the pixel edges; its working line starts as
// the line through the middle of every pixel edge, which cuts each corner of
// the staircase inside its own pixel. Simplification and smoothing keep the
// nodes, and accept a change only when no other part of the network lies in
// the area it sweeps over or crosses it, so the regions never overlap, never
// open a gap between them, and no region loses a hole. Chains along the
// picture's frame keep their pixel corners.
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

struct OutlinePoint {
    double x = 0, y = 0;
    bool operator==(const OutlinePoint&) const = default;
};

struct RegionOutline {
    struct Polygon {
        std::vector<OutlinePoint> shell;               // closed implicitly (last point != first)
        std::vector<std::vector<OutlinePoint>> holes;  // the same
    };
    std::vector<Polygon> polygons;  // one for a 4-connected region
};

class BoundaryNetwork {
public:
    static BoundaryNetwork trace(const RegionMap& map);

    // Replaces runs of the working line by straight segments that stay within
    // `tolerance` pixels of the traced pixel edges they skip (their middles
    // and corners).
    void simplify(double tolerance);

    // Rounds the simplified line, `passes` times: between every two points
    // a new one is put where the curve through the neighbouring points runs
    // (a four-point interpolating subdivision), so the line bends through
    // its points instead of cutting them off and keeps its size. Points
    // where it turns by more than kCornerTurn degrees, and nodes, stay
    // corners: the curve does not run on through them. A new point moves
    // the line by at most kMaxShift pixels; one closer than kMinShift to the
    // segment, or on a segment shorter than kMinSegment, is not added.
    void smooth(int passes);
    static constexpr double kCornerTurn = 60;
    static constexpr double kMaxShift = 1.0;
    static constexpr double kMinShift = 0.05;
    static constexpr double kMinSegment = 3.0;

    // The region's rings from the current (simplified or traced) chains.
    RegionOutline outline(std::int32_t region) const;

    std::size_t chainCount() const { return chains_.size(); }
    std::size_t pointCount() const;

private:
    struct Chain {
        std::vector<GridPoint> traced;          // corners where the direction changes, both ends included
        std::vector<OutlinePoint> base;         // the edge-middle line (the traced corners along the frame)
        std::vector<std::int32_t> cornerAfter;  // per base point: the traced corner cut after it, or -1
        std::vector<OutlinePoint> points;       // current points (the base until simplified)
        std::int32_t left = 0, right = 0;
        bool onFrame() const { return left == kOutside || right == kOutside; }
    };
    struct ChainUse {
        std::int32_t chain = 0;
        bool reversed = false;
    };
    using Ring = std::vector<ChainUse>;

    void buildRings();
    template <class P>
    std::vector<P> ringPoints(const Ring& ring, std::vector<P> Chain::*line) const;
    void buildBases(const std::vector<char>& looseNode);

    int width_ = 0, height_ = 0;
    std::vector<Chain> chains_;
    std::vector<std::vector<Ring>> rings_;  // per region
};

}  // namespace level_import
