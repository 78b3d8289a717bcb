// The coloring book's imported levels: every catalog picture has its
// descriptor and level file where the app's resources look them up, the
// level file parses with the app's reader, every region can be painted and
// found by tapping its number, the detailed pictures need several picture
// meshes, and the catalog the app reads lists these levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "coloring/level_format/picture_mesh_geometry.h"
#include "coloring/level_format/region_hit_test.h"
#include "coloring/levels/coloring_catalog.h"
#include "coloring/levels/level_data.h"
#include "engine/assets.h"
#include "engine/resources.h"
#include "tools/catalog_levels.h"

namespace {

using namespace coloring_test;

// At the closest zoom the palette shows the numbers of regions at least this
// large (its minNumberSize); a smaller region would never show its number.
constexpr int kSmallestShownNumber = 10;

std::size_t pointCount(const coloring::LevelFileData& level) {
    std::size_t points = 0;
    for (const auto& r : level.regions) points += r.points.size();
    return points;
}

class CatalogLevel : public testing::TestWithParam<CatalogPicture> {};

TEST_P(CatalogLevel, DescriptorNamesItsIdAndTheLevelFile) {
    const CatalogPicture& p = GetParam();
    const LoadedLevel level = loadLevel(p);
    ASSERT_TRUE(level.error.empty()) << level.error;
    EXPECT_EQ(level.descriptor, p.category + "_" + p.name + "\n" + levelPath(p));
}

TEST_P(CatalogLevel, EveryRegionIsPaintableAndTappedAtItsNumber) {
    const CatalogPicture& p = GetParam();
    const LoadedLevel loaded = loadLevel(p);
    ASSERT_TRUE(loaded.error.empty()) << loaded.error;
    const coloring::LevelFileData& level = loaded.data;
    EXPECT_EQ(std::max(level.imageWidth, level.imageHeight), p.size) << "imported at another size than its source";
    ASSERT_GE(level.regions.size(), 5u);
    ASSERT_GE(level.colors.size(), 2u);
    int smallest = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < level.regions.size(); ++i) {
        const coloring::Region& r = level.regions[i];
        SCOPED_TRACE("region " + std::to_string(i));
        EXPECT_GE(r.colorIndex, 0);
        ASSERT_GE(r.triangles.size(), 3u);
        EXPECT_EQ(r.triangles.size() % 3, 0u);
        // The first region in file order at the label's pixel is the one a tap there colours.
        EXPECT_EQ(coloring::RegionIdAt(level, r.numberX, r.numberY), static_cast<int>(i))
            << "label at " << r.numberX << "," << r.numberY;
        EXPECT_GE(r.numberSize, kSmallestShownNumber) << "too small to show its number at the closest zoom";
        smallest = std::min(smallest, r.numberSize);
    }
    RecordProperty("smallestNumberSize", smallest);
    RecordProperty("points", static_cast<int>(pointCount(level)));
}

std::string pictureName(const testing::TestParamInfo<CatalogPicture>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Catalog, CatalogLevel, testing::ValuesIn(catalogPictures()), pictureName);

// Pictures with more vertices than one picture mesh holds exercise the split
// into several meshes.
TEST(CatalogLevels, SomeNeedMoreThanOnePictureMesh) {
    int detailed = 0;
    for (const CatalogPicture& p : catalogPictures()) {
        const LoadedLevel level = loadLevel(p);
        ASSERT_TRUE(level.error.empty()) << level.error;
        detailed += pointCount(level.data) > static_cast<std::size_t>(coloring::kMaxVertsPerPictureImage);
    }
    EXPECT_GE(detailed, 2);
}

TEST(CatalogLevels, TheAppsCatalogListsEveryLevelInOrder) {
    engine::Resources resources({fs::path(SC_CONTENT_DIR)});
    const auto categories = coloring::loadColoringCatalog(resources);
    std::vector<std::string> listed;
    for (const auto& c : categories)
        for (const auto& l : c.levels) listed.push_back(l->levelFile);
    std::vector<std::string> expected;
    for (const CatalogPicture& p : catalogPictures()) expected.push_back(levelPath(p));
    ASSERT_GE(expected.size(), 60u);
    EXPECT_EQ(listed, expected);
}

}  // namespace
