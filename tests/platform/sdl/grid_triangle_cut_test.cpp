// Triangles cut on a grid: the pieces cover the triangle, each within one
// cell, and two triangles sharing an edge get the same corners on it whatever
// the view, so their pieces meet without T-junctions.
#include "platform/sdl/grid_triangle_cut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

platform::Vertex at(float x, float y) { return {x, y, 255, 255, 255, 255, x / 2000, y / 2000}; }

double area(const platform::Vertex& a, const platform::Vertex& b, const platform::Vertex& c) {
    return std::fabs((double(b.x) - a.x) * (double(c.y) - a.y) - (double(c.x) - a.x) * (double(b.y) - a.y)) / 2;
}

// Piece corners lying on the segment p..q (within a hundredth of a pixel).
std::set<std::pair<float, float>> cornersOn(const std::vector<platform::Vertex>& pieces, platform::Vertex p,
                                            platform::Vertex q) {
    std::set<std::pair<float, float>> out;
    const double len = std::hypot(double(q.x) - p.x, double(q.y) - p.y);
    for (const auto& v : pieces) {
        const double cross = (double(q.x) - p.x) * (double(v.y) - p.y) - (double(q.y) - p.y) * (double(v.x) - p.x);
        if (std::fabs(cross) / len < 0.01) out.insert({v.x, v.y});
    }
    return out;
}

}  // namespace

TEST(GridTriangleCut, PiecesCoverTheTriangleOneCellEach) {
    const platform::PixelView view{0, 0, 1080, 1920};
    struct Case {
        const char* name;
        platform::Vertex a, b, c;
    };
    const Case cases[] = {
        {"within one cell", at(10.5f, 10.5f), at(200, 30), at(40, 250)},
        {"across many cells", at(13.7f, 1890.2f), at(1070.1f, 20.9f), at(500.3f, 1500.6f)},
        {"corner on a grid line", at(256, 100), at(700, 300), at(300, 900.5f)},
        {"thin and long", at(100.2f, 50.1f), at(101.1f, 1800.7f), at(99.9f, 1700.3f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<platform::Vertex> pieces;
        platform::cutOnGrid(c.a, c.b, c.c, 256, view, pieces);
        ASSERT_EQ(pieces.size() % 3, 0u);
        double sum = 0;
        for (std::size_t i = 0; i < pieces.size(); i += 3) {
            sum += area(pieces[i], pieces[i + 1], pieces[i + 2]);
            float minX = pieces[i].x, minY = pieces[i].y, maxX = minX, maxY = minY;
            for (int k = 1; k < 3; ++k) {
                minX = std::min(minX, pieces[i + k].x), maxX = std::max(maxX, pieces[i + k].x);
                minY = std::min(minY, pieces[i + k].y), maxY = std::max(maxY, pieces[i + k].y);
            }
            EXPECT_LE(maxX - std::floor(minX / 256) * 256, 256.001f) << "piece " << i / 3;
            EXPECT_LE(maxY - std::floor(minY / 256) * 256, 256.001f) << "piece " << i / 3;
        }
        EXPECT_NEAR(sum, area(c.a, c.b, c.c), 1e-3 * area(c.a, c.b, c.c));
    }
}

TEST(GridTriangleCut, NeighboursGetTheSameCornersOnTheirSharedEdgeInAnyView) {
    // The edge p..q crosses many grid lines; one neighbour is large, the
    // other thin, and the edge runs in the opposite direction in each.
    const platform::Vertex p = at(1015.3f, 50.2f), q = at(140.6f, 1834.1f);
    const platform::Vertex left = at(20.7f, 300.3f), right = at(700.9f, 1300.4f);
    const platform::PixelView views[] = {{0, 0, 1080, 1920}, {256, 512, 768, 1024}, {-5000, -5000, 5000, 5000}};
    std::vector<platform::Vertex> whole;
    platform::cutOnGrid(p, q, left, 256, views[0], whole);
    platform::cutOnGrid(right, q, p, 256, views[0], whole);
    const auto onEdge = cornersOn(whole, p, q);
    EXPECT_GT(onEdge.size(), 10u) << "the edge is cut at every grid line it crosses";
    for (const auto& view : views) {
        std::vector<platform::Vertex> a, b;
        platform::cutOnGrid(p, q, left, 256, view, a);
        platform::cutOnGrid(right, q, p, 256, view, b);
        const auto fromA = cornersOn(a, p, q), fromB = cornersOn(b, p, q);
        EXPECT_EQ(fromA, fromB) << "both sides of the edge, view " << view.minX << ", " << view.minY;
        for (const auto& corner : fromA) EXPECT_TRUE(onEdge.count(corner)) << "a corner the whole frame has too";
    }
}
