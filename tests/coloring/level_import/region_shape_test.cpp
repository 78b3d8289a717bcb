// Small pictures whose right answer is known: holes, shared borders, specks.
#include <gtest/gtest.h>

#include <cmath>

#include "import_fixture.h"

namespace level_import_test {
namespace {

constexpr Rgb kWhite{255, 255, 255}, kRed{220, 30, 30}, kBlue{30, 60, 210}, kGreen{40, 170, 60}, kBlack{0, 0, 0};

// The region painting the pixel at column x, row y from the top, after
// checking that it shows about the colour the source had there.
int regionShowing(const coloring::LevelFileData& level, const Raster& raster, int x, int row, Rgb expected) {
    int r = raster.at(x, level.imageHeight - 1 - row);
    EXPECT_GE(r, 0) << "nothing painted at " << x << "," << row;
    if (r < 0) return r;
    Rgb c = levelColor(level, level.regions[r].colorIndex);
    EXPECT_LT(level_import::ciede2000(level_import::srgbToLab(c[0], c[1], c[2]),
                                      level_import::srgbToLab(expected[0], expected[1], expected[2])),
              6.0);
    return r;
}

TEST(RegionShape, RingAroundDiscKeepsTheDiscOutOfTheRingsTriangles) {
    platform::Image img = filled(120, 120, kWhite);
    paint(img, kRed, disc(60, 60, 20, 42));
    paint(img, kBlue, disc(60, 60, 0, 20));
    level_import::ImportSettings s = quietSettings();
    s.minRegion = 10;
    coloring::LevelFileData level = importOrFail(img, s);
    expectPlayable(level);
    ASSERT_EQ(level.regions.size(), 3u);
    Raster raster = rasterize(level);
    int ring = regionShowing(level, raster, 90, 60, kRed), center = regionShowing(level, raster, 60, 60, kBlue);
    int outside = regionShowing(level, raster, 5, 5, kWhite);
    ASSERT_GE(ring, 0);
    ASSERT_GE(center, 0);
    ASSERT_GE(outside, 0);
    EXPECT_EQ(regionShowing(level, raster, 30, 60, kRed), ring);

    // The disc's pixels belong to the disc, wherever the ring comes in file order.
    for (auto [x, y] : {std::pair{60, 60}, {50, 62}, {68, 55}}) {
        EXPECT_EQ(coloring::RegionIdAt(level, x, y), center);
    }
    for (int y = 45; y < 75; ++y)
        for (int x = 45; x < 75; ++x)
            if (std::hypot(x + 0.5 - 60, y + 0.5 - 60) < 16) {
                ASSERT_EQ(raster.at(x, y), center) << x << "," << y;
            }

    // The ring's label sits in the ring, not in its hole.
    const auto& r = level.regions[ring];
    double d = std::hypot(r.numberX - 60.0, r.numberY - 60.0);
    EXPECT_GT(d, 21);
    EXPECT_LT(d, 41);
    EXPECT_GE(r.numberSize, 10);  // the ring is about 20 px wide
    EXPECT_LT(std::hypot(level.regions[center].numberX - 60.0, level.regions[center].numberY - 60.0), 3);
}

TEST(RegionShape, TwoTouchingSquaresGetAnOutlineBetweenThemButNoneAtThePictureEdge) {
    platform::Image img = filled(100, 60, kRed);
    paint(img, kBlue, box(50, 0, 100, 60));
    coloring::LevelFileData level = importOrFail(img, quietSettings());
    expectPlayable(level);
    ASSERT_EQ(level.regions.size(), 2u);
    Raster raster = rasterize(level);
    int red = regionShowing(level, raster, 10, 30, kRed), blue = regionShowing(level, raster, 90, 30, kBlue);
    ASSERT_GE(red, 0);
    ASSERT_GE(blue, 0);
    for (int y = 0; y < 60; ++y) {
        EXPECT_EQ(raster.at(0, y), red);
        EXPECT_EQ(raster.at(48, y), red);
        EXPECT_EQ(raster.at(49, y), -1) << "the 2 px outline between the squares";
        EXPECT_EQ(raster.at(50, y), -1);
        EXPECT_EQ(raster.at(51, y), blue);
        EXPECT_EQ(raster.at(99, y), blue);
    }
    // Every pixel well inside a square taps it, also on whole-pixel lines.
    for (int y = 1; y < 59; ++y)
        for (int x = 1; x < 99; ++x)
            if (x < 48 || x > 51) {
                ASSERT_EQ(coloring::RegionIdAt(level, x, y), x < 48 ? red : blue) << x << "," << y;
            }
    for (int x : {0, 20, 70, 99}) {
        EXPECT_NE(raster.at(x, 0), -1);
        EXPECT_NE(raster.at(x, 59), -1);
    }
}

struct SmallAreaCase {
    const char* name;
    std::function<bool(int, int)> area;  // drawn in black on the white and green picture
};

class SmallAreas : public testing::TestWithParam<SmallAreaCase> {};

TEST_P(SmallAreas, AreJoinedToTheirSurroundings) {
    platform::Image img = filled(90, 90, kWhite);
    paint(img, kGreen, box(50, 10, 85, 45));
    paint(img, kBlack, GetParam().area);
    coloring::LevelFileData level = importOrFail(img, quietSettings());
    expectPlayable(level);
    EXPECT_EQ(level.regions.size(), 2u);
    // Where the black area was, white is painted now.
    Raster raster = rasterize(level);
    int white = regionShowing(level, raster, 5, 5, kWhite);
    regionShowing(level, raster, 60, 20, kGreen);
    ASSERT_GE(white, 0);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 90; ++x)
            if (GetParam().area(x, 89 - y) && x > 2 && y > 2 && x < 47) {
                EXPECT_EQ(raster.at(x, y), white) << x << "," << y;
            }
}

INSTANTIATE_TEST_SUITE_P(
    RegionShape, SmallAreas,
    testing::Values(SmallAreaCase{"Speck", box(20, 20, 24, 24)}, SmallAreaCase{"ThinLine", box(10, 60, 40, 62)},
                    SmallAreaCase{"DiagonalPixels", [](int x, int y) { return x >= 10 && x < 30 && x == y; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level_import_test
