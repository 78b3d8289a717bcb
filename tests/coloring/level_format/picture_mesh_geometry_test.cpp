/*
 * Checks how a level's regions are shared out over picture images and how an image becomes a mesh.
 * The helpers build small levels in memory; planPictureImages turns a level into a list of image
 * plans, and buildPictureImageMesh turns one plan, together with the colouring progress and the
 * selected colour, into vertices and indices. The first image also carries the black background,
 * and an overlay image carries the regions still to be coloured in the selected colour. Several
 * tests reuse one mesh object, so a build has to replace what the mesh held before.
 */
#include "coloring/level_format/picture_mesh_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <vector>

namespace {

using coloring::LevelFileData;
using coloring::PictureImagePlan;
using coloring::PictureMesh;
using coloring::PictureMeshInput;
using coloring::Region;

// A region of `points` points at (x, y) with triangles fanned from point 0.
Region fan(std::int32_t id, std::int32_t colorIndex, std::int32_t points, std::int32_t x = 0, std::int32_t y = 0) {
    Region r;
    r.id = id;
    r.colorIndex = colorIndex;
    r.bounds = {x, y, x + 9, y + 9};
    // Positions repeat every 100 points, so point 123 lands on (3, 2) just as point 23 does; these
    // large fans are about counts, not shape.
    for (int i = 0; i < points; ++i) r.points.push_back({static_cast<float>(i % 10), static_cast<float>(i / 10 % 10)});
    // n points give n - 2 triangles: 5 points give (0, 1, 2), (0, 2, 3) and (0, 3, 4), and a
    // region of 1 point gives none.
    for (int i = 1; i + 1 < points; ++i) r.triangles.insert(r.triangles.end(), {0, i, i + 1});
    return r;
}

LevelFileData withRegionSizes(const std::vector<std::int32_t>& pointCounts) {
    LevelFileData d;
    d.imageWidth = d.imageHeight = 100;
    d.colors = {{1, 0, 0, 1}};
    for (std::size_t i = 0; i < pointCounts.size(); ++i)
        d.regions.push_back(fan(static_cast<std::int32_t>(i), 0, pointCounts[i]));
    return d;
}

TEST(PictureImagePlan, GroupsRegionsAtTheVertexLimitWithoutSplittingOne) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> points;
        std::vector<std::pair<std::int32_t, std::int32_t>> groups;  // (regionIndexOffset, regionCount)
    };
    // The groups follow from a limit of 60000 vertices: 30000 + 20000 + 10000 still fit one image,
    // but 40000 + 30000 do not, so in the fourth case the second image starts at region 1 and
    // holds 30000 + 30000. A region too large by itself gets its own image. When it comes first,
    // image 0 is left without regions and carries just the background.
    const Case cases[] = {
        {"no regions", {}, {{0, 0}}},
        {"exactly the limit", {30000, 20000, 10000}, {{0, 3}}},
        {"one vertex over", {30000, 20000, 10000, 1}, {{0, 3}, {3, 1}}},
        {"split at a region boundary", {40000, 30000, 30000, 5}, {{0, 1}, {1, 2}, {3, 1}}},
        {"a region over the limit alone", {100, 70000, 100}, {{0, 1}, {1, 1}, {2, 1}}},
        {"a first region over the limit", {70000, 10}, {{0, 0}, {0, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plan = coloring::planPictureImages(withRegionSizes(c.points), false);
        // The loop below indexes both lists, so a length mismatch has to stop the test here.
        ASSERT_EQ(plan.size(), c.groups.size());
        for (std::size_t i = 0; i < plan.size(); ++i) {
            EXPECT_EQ(plan[i].regionIndexOffset, c.groups[i].first) << "image " << i;
            EXPECT_EQ(plan[i].regionCount, c.groups[i].second) << "image " << i;
            EXPECT_EQ(plan[i].createBackground, i == 0);
            EXPECT_FALSE(plan[i].displaySelectedRegions);
        }
    }
}

TEST(PictureImagePlan, OverlayComesLastOverEveryRegion) {
    const auto plan = coloring::planPictureImages(withRegionSizes({40000, 30000}), true);
    ASSERT_EQ(plan.size(), 3u);
    // The two regions total 70000 vertices and need two base images, yet the overlay is a single
    // plan over both, without a background.
    EXPECT_EQ(plan[2], (PictureImagePlan{0, 2, false, true}));
}

TEST(PictureImageMesh, GroupMeshesTogetherHoldEveryRegionOnce) {
    const LevelFileData d = withRegionSizes({40000, 30000, 30000, 5});
    std::size_t vertices = 0, indices = 0;
    PictureMesh mesh;
    for (const auto& image : coloring::planPictureImages(d, false)) {
        coloring::buildPictureImageMesh(d, {}, {image, -1, 100, 100}, mesh);
        // The four background corners come on top of the limit; planning counts region points
        // only.
        EXPECT_LE(mesh.vertices.size(),
                  std::size_t(coloring::kMaxVertsPerPictureImage) + (image.createBackground ? 4 : 0));
        for (auto i : mesh.indices) ASSERT_LT(static_cast<std::size_t>(i), mesh.vertices.size());
        vertices += mesh.vertices.size();
        indices += mesh.indices.size();
    }
    // 40000 + 30000 + 30000 + 5 region points plus the four corners; a region drawn twice or
    // dropped would change the sum.
    EXPECT_EQ(vertices, 4u + 100005u);
    std::size_t expectedIndices = 6;
    for (const auto& r : d.regions) expectedIndices += r.triangles.size();
    EXPECT_EQ(indices, expectedIndices);
}

TEST(PictureImageMesh, BackgroundAndPointsArePlacedInPicturePixelsMinusThePivot) {
    LevelFileData d;
    d.imageWidth = 40;
    d.imageHeight = 30;
    d.colors = {{1, 0, 0, 1}};
    Region r;
    r.bounds = {7, 5, 9, 8};
    r.points = {{0, 0}, {2, 0}, {2, 3}};
    // The reversed order must survive: each index is only shifted by the 4 background vertices,
    // giving 6, 5, 4.
    r.triangles = {2, 1, 0};
    d.regions = {r};
    PictureMeshInput in{{0, 1, true, false}, -1, 40, 30, 20, 15};  // centre pivot
    PictureMesh m;
    coloring::buildPictureImageMesh(d, {}, in, m);
    ASSERT_EQ(m.vertices.size(), 7u);
    const std::pair<float, float> expected[] = {{-20, -15},       {-20, 15},
                                                {20, 15},         {20, -15},  // black rectangle
                                                {7 - 20, 5 - 15},             // point (0, 0) at (minX, minY)
                                                {9 - 20, 5 - 15}, {9 - 20, 8 - 15}};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(m.vertices[i].x, expected[i].first) << i;
        EXPECT_EQ(m.vertices[i].y, expected[i].second) << i;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ((std::array{m.vertices[i].r, m.vertices[i].g, m.vertices[i].b, m.vertices[i].a}),
                  (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
    EXPECT_EQ(m.indices, (std::vector<std::int32_t>{0, 1, 2, 0, 2, 3, 6, 5, 4}));
}

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// One triangle per region: region k at x = 10 k, so a drawn region is found by its first vertex.
LevelFileData paletteLevel() {
    LevelFileData d;
    d.imageWidth = 100;
    d.imageHeight = 20;
    d.colors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    // Regions 0 and 4 have colour 0, regions 1 and 2 have colour 1, and region 3 has no colour.
    const std::int32_t colors[] = {0, 1, 1, -1, 0};
    for (std::int32_t k = 0; k < 5; ++k) {
        Region r;
        r.id = k;
        r.colorIndex = colors[k];
        r.bounds = {10 * k, 2, 10 * k + 5, 7};
        r.points = {{0, 0}, {5, 0}, {0, 5}};
        r.triangles = {0, 1, 2};
        d.regions.push_back(r);
    }
    return d;
}

// Region id → colour of the drawn region, for the regions an image draws.
std::map<int, Rgba> drawnRegions(const PictureMesh& m, std::size_t first = 0) {
    std::map<int, Rgba> out;
    // Steps over whole regions, three vertices each; with `first` = 4 the background corners are
    // skipped. The lookup needs a zero pivot: region 2 starts at x = 20, and 20 / 10 gives 2.
    for (std::size_t i = first; i < m.vertices.size(); i += 3) {
        const auto& v = m.vertices[i];
        out[static_cast<int>(v.x) / 10] = {v.r, v.g, v.b, v.a};
    }
    return out;
}

TEST(PictureImageMesh, RegionsShowWhiteOrTheirColourAndTheSelectionMovesToTheOverlay) {
    const LevelFileData d = paletteLevel();
    struct Case {
        const char* name;
        int selected;
        std::set<int> colored;
        std::map<int, Rgba> base, overlay;
    };
    // In each case a region is in exactly one of the two maps: the overlay takes those of the
    // selected colour that are not coloured yet, and the base keeps the rest. With -1 nothing is
    // selected and the overlay is empty.
    const Case cases[] = {
        {"thumbnail, nothing coloured", -1, {}, {{0, kWhite}, {1, kWhite}, {2, kWhite}, {3, kWhite}, {4, kWhite}}, {}},
        {"thumbnail, some coloured", -1, {0, 2}, {{0, kRed}, {1, kWhite}, {2, kBlue}, {3, kWhite}, {4, kWhite}}, {}},
        {"colour 1 selected", 1, {}, {{0, kWhite}, {3, kWhite}, {4, kWhite}}, {{1, kWhite}, {2, kWhite}}},
        {"a selected region coloured goes back",
         1,
         {2},
         {{0, kWhite}, {2, kBlue}, {3, kWhite}, {4, kWhite}},
         {{1, kWhite}}},
        {"a negative colour in the progress stays white",
         0,
         {3},
         {{1, kWhite}, {2, kWhite}, {3, kWhite}},
         {{0, kWhite}, {4, kWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto isColored = [&](std::int32_t id) { return c.colored.count(id) > 0; };
        PictureMesh base, overlay;
        coloring::buildPictureImageMesh(d, isColored, {{0, 5, true, false}, c.selected, 100, 20}, base);
        coloring::buildPictureImageMesh(d, isColored, {{0, 5, false, true}, c.selected, 100, 20, 0, 0, 64, 32},
                                        overlay);
        EXPECT_EQ(drawnRegions(base, 4), c.base);
        EXPECT_EQ(drawnRegions(overlay), c.overlay);
        for (std::size_t i = 4; i < base.vertices.size(); ++i) EXPECT_EQ(base.vertices[i].u, 0.f);
        // One triangle per drawn region, and no background indices in the overlay.
        EXPECT_EQ(overlay.indices.size(), 3 * c.overlay.size());
    }
}

TEST(PictureImageMesh, OverlayUvsCountInTextureSizesFromThePictureOrigin) {
    const LevelFileData d = paletteLevel();
    PictureMesh m;
    // Region 4 of colour 0 spans x 40..45, y 2..7; the pattern is 16 x 4 pixels; pivot offset (50, 10).
    coloring::buildPictureImageMesh(d, {}, {{4, 1, false, true}, 0, 100, 20, 50, 10, 16, 4}, m);
    ASSERT_EQ(m.vertices.size(), 3u);
    EXPECT_FLOAT_EQ(m.vertices[1].x, 45 - 50);
    // The pivot moves positions but not UVs: x is 45 - 50 = -5, while u stays 45 / 16 = 2.8125.
    EXPECT_FLOAT_EQ(m.vertices[1].u, 45.f / 16);
    EXPECT_FLOAT_EQ(m.vertices[1].v, 2.f / 4);
    EXPECT_FLOAT_EQ(m.vertices[2].v, 7.f / 4);  // beyond 1: the pattern repeats
    // Without a texture the overlay's UVs stay 0.
    coloring::buildPictureImageMesh(d, {}, {{4, 1, false, true}, 0, 100, 20}, m);
    EXPECT_EQ(m.vertices[1].u, 0.f);
}

TEST(PictureImageMesh, ALevelWithoutRegionsIsJustTheBlackRectangle) {
    LevelFileData d;
    d.imageWidth = 8;
    d.imageHeight = 4;
    PictureMesh m;
    for (const auto& image : coloring::planPictureImages(d, true)) {
        // The overlay is built into the mesh that has just held the rectangle, so its count of 0
        // also shows that a build clears old vertices.
        coloring::buildPictureImageMesh(d, {}, {image, 0, 8, 4}, m);
        EXPECT_EQ(m.vertices.size(), image.createBackground ? 4u : 0u);
    }
}

}  // namespace
