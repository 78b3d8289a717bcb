// The hit grid gives the plain answer: the same region as walking every
// region of the level in file order, at every pixel of a few small levels.
#include <gtest/gtest.h>

#include <random>

#include "coloring/allocation_probe.h"
#include "coloring/flow_fixture.h"
#include "coloring/picture/region_hit_grid.h"

using coloring::GameManager;
using coloring::LevelFileData;
using coloring::Region;

namespace {

// A region of the given triangles, its bounds the triangles' box (points are
// absolute here and stored relative to the box corner).
Region triangles(std::int32_t colorIndex, const std::vector<coloring::LevelPoint>& corners) {
    Region r;
    r.colorIndex = colorIndex;
    float minX = corners[0].x, minY = corners[0].y, maxX = minX, maxY = minY;
    for (const auto& p : corners) {
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    r.bounds = {static_cast<std::int32_t>(minX), static_cast<std::int32_t>(minY), static_cast<std::int32_t>(maxX),
                static_cast<std::int32_t>(maxY)};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        r.points.push_back({corners[i].x - r.bounds.minX, corners[i].y - r.bounds.minY});
        r.triangles.push_back(static_cast<std::int32_t>(i));
    }
    return r;
}

// A square ring: outer side 20 at (x, y), a hole of side 10 in its middle.
Region ring(std::int32_t colorIndex, float x, float y) {
    const float o[4][2] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}}, h[4][2] = {{5, 5}, {15, 5}, {15, 15}, {5, 15}};
    std::vector<coloring::LevelPoint> corners;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        for (auto p : {o[i], o[j], h[j], o[i], h[j], h[i]}) corners.push_back({x + p[0], y + p[1]});
    }
    return triangles(colorIndex, corners);
}

LevelFileData scatteredTriangles(unsigned seed, int count) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> at(0, 52), size(1, 12);
    std::vector<Region> regions;
    for (int i = 0; i < count; ++i) {
        const float x = at(rng), y = at(rng) * 0.7f, w = size(rng), h = size(rng);
        regions.push_back(triangles(i % 3 - 1, {{x, y}, {x + w, y}, {x + w * 0.5f, y + h}}));
    }
    return coloringtest::picture(2, std::move(regions));
}

class HitGridTest : public coloringtest::FlowTest {
protected:
    // Every pixel over the picture and a margin around it.
    void expectSameAsFileOrderWalk(const LevelFileData& data, const char* name) {
        int hits = 0;
        for (int y = -3; y < data.imageHeight + 3; ++y)
            for (int x = -3; x < data.imageWidth + 3; ++x) {
                const Region* expected = GameManager::FindRegionInFileOrder(data, x, y);
                const Region* hit = game->GetRegionAt(x, y);
                ASSERT_EQ(hit, expected) << name << " at " << x << ", " << y;
                hits += hit != nullptr;
            }
        EXPECT_GT(hits, 0) << name;
    }
};

TEST_F(HitGridTest, FindsTheFirstRegionInFileOrderAtEveryPixel) {
    using coloringtest::squareRegion;
    struct Case {
        const char* name;
        LevelFileData data;
    };
    const Case cases[] = {
        {"overlapping bounds", coloringtest::picture(2, {squareRegion(1, 10, 10, 30), squareRegion(0, 0, 0, 20),
                                                         squareRegion(-1, 15, 15, 10), squareRegion(0, 5, 20, 28)})},
        {"shared edges", coloringtest::picture(2, {squareRegion(0, 0, 0, 17), squareRegion(1, 16, 0, 17),
                                                   squareRegion(0, 0, 16, 17), squareRegion(1, 16, 16, 32)})},
        {"a ring with a region in its hole and one under it",
         coloringtest::picture(2, {ring(0, 10, 10), squareRegion(1, 16, 16, 8), squareRegion(0, 0, 0, 40)})},
        {"regions on the picture's far edges",
         coloringtest::picture(2, {squareRegion(0, 40, 24, 25), squareRegion(1, 0, 0, 49)})},
        {"many scattered triangles", scatteredTriangles(7, 400)},
    };
    for (const Case& c : cases) {
        writeLevel(c.name, c.name, c.data);
        if (!game) loadFlow();
        startAndLoad(level(c.name));
        const auto data = game->ActiveLevelData()->LevelFileData();
        ASSERT_TRUE(data) << c.name;
        expectSameAsFileOrderWalk(*data, c.name);
    }
}

TEST_F(HitGridTest, FollowsTheLevelDataWhenItIsReplacedOrReleased) {
    loadFlow();
    startAndLoad(writtenLevel("first", scatteredTriangles(1, 200)));
    const auto level = game->ActiveLevelData();

    level->LevelFileData(nullptr);  // evicted by the loading cache
    EXPECT_EQ(game->GetRegionAt(32, 24), nullptr);

    // Loaded again as other data (a grid of the first would name regions it does not have).
    auto other = std::make_shared<LevelFileData>(
        coloringtest::picture(1, {coloringtest::squareRegion(0, 0, 0, 8), coloringtest::squareRegion(0, 30, 20, 20)}));
    level->LevelFileData(other);
    expectSameAsFileOrderWalk(*other, "replaced data");
}

TEST(RegionHitGrid, ListsEachCellsRegionsInAscendingOrderAndNothingOutsideThePicture) {
    auto data = std::make_shared<LevelFileData>(scatteredTriangles(3, 300));
    data->regions.push_back(coloringtest::squareRegion(0, -40, -40, 200));  // over every cell, last in order
    data->regions.push_back(coloringtest::squareRegion(1, 70, 0, 20));      // beside the picture: no cell
    data->regions[5].bounds = {10, 10, 5, 5};                               // inverted: holds nothing
    coloring::RegionHitGrid grid;
    grid.Build(data);
    ASSERT_TRUE(grid.IsBuiltFor(data));
    EXPECT_GT(grid.Columns() * grid.Rows(), 1);
    const auto lastInPicture = static_cast<std::int32_t>(data->regions.size()) - 2;
    for (int y = -40; y < 160; y += 3)
        for (int x = -40; x < 160; x += 3) {
            const auto ids = grid.Candidates(x, y);
            // The picture and its far edge (pixel column 64, row 48); cells may round past it.
            if (x < 0 || y < 0 || x >= grid.Columns() * grid.CellSize() || y >= grid.Rows() * grid.CellSize()) {
                EXPECT_TRUE(ids.empty()) << x << ", " << y;
                continue;
            }
            ASSERT_FALSE(ids.empty()) << x << ", " << y;
            EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
            EXPECT_EQ(ids.back(), lastInPicture);
            EXPECT_EQ(std::count(ids.begin(), ids.end(), 5), 0);
            for (std::int32_t k = 0; k < static_cast<std::int32_t>(data->regions.size()); ++k) {
                const coloring::RegionBounds& b = data->regions[static_cast<std::size_t>(k)].bounds;
                if (b.minX <= x && x <= b.maxX && b.minY <= y && y <= b.maxY && x <= 64 && y <= 48) {
                    EXPECT_EQ(std::count(ids.begin(), ids.end(), k), 1) << k << " at " << x << ", " << y;
                }
            }
        }
    EXPECT_GE(grid.Columns() * grid.CellSize(), 65);
    EXPECT_LT((grid.Columns() - 1) * grid.CellSize(), 65) << "the grid is the picture's, not the bounds'";
    EXPECT_TRUE(grid.Candidates(-1, 0).empty());
    EXPECT_TRUE(grid.Candidates(0, 400).empty());
    EXPECT_FALSE(grid.IsBuiltFor(std::make_shared<LevelFileData>(*data))) << "a copy is other data";
    const std::weak_ptr<const LevelFileData> held = data;
    data.reset();
    EXPECT_TRUE(held.expired()) << "the grid does not keep released data alive";
}

// Regions over the same pixels would each take every cell of a fine grid:
// 50,000 of them over the picture asked for billions of entries. The cells
// grow instead, so memory follows the region count, and every region is
// still a candidate wherever its bounds are.
TEST(RegionHitGrid, RegionsPiledOnTheSamePixelsKeepTheGridSmall) {
    struct Case {
        const char* name;
        std::int32_t regions, side;  // regions over the whole picture, then small ones
        std::int32_t smallRegions;
    };
    const Case cases[] = {
        {"50,000 regions over a small picture", 50000, 0, 0},
        {"2,000 over a large picture", 2000, 4096, 0},
        {"a few over a picture of small ones", 20, 0, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = std::make_shared<LevelFileData>(coloringtest::picture(1, {}));
        if (c.side) data->imageWidth = data->imageHeight = c.side;
        for (std::int32_t i = 0; i < c.regions; ++i) {
            Region r;
            r.bounds = {0, 0, data->imageWidth - 1, data->imageHeight - 1};
            data->regions.push_back(r);
        }
        for (std::int32_t i = 0; i < c.smallRegions; ++i)
            data->regions.push_back(coloringtest::squareRegion(0, i % 16 * 4, i / 16 % 12 * 4, 4));
        const auto count = data->regions.size();
        coloring::RegionHitGrid grid;
        coloringtest::AllocationProbe probe;
        grid.Build(data);
        EXPECT_LE(probe.largest(), 64 * count) << "bytes for one allocation";
        EXPECT_LE(grid.EntryCount(), 20 * count + 4096);
        for (int y = 0; y < data->imageHeight; y += data->imageHeight / 7)
            for (int x = 0; x < data->imageWidth; x += data->imageWidth / 5) {
                const auto ids = grid.Candidates(x, y);
                ASSERT_GE(ids.size(), static_cast<std::size_t>(c.regions)) << x << ", " << y;
                for (std::int32_t k = 0; k < c.regions; ++k) ASSERT_EQ(ids[static_cast<std::size_t>(k)], k);
            }
    }
}

}  // namespace
