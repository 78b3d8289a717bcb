// Pictures built to break the geometry: noise, checkerboards, nested rings,
// thin stripes. Whatever regions survive must still be a playable level.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "import_fixture.h"

namespace level_import_test {
namespace {

struct HardCase {
    const char* name;
    std::function<Rgb(int, int)> color;  // per pixel, rows from the top
    int minRegion;
    // Guards against a level that passes only because nearly everything was merged away.
    int atLeast;  // regions the picture must keep
};

class HardPicture : public testing::TestWithParam<HardCase> {};

TEST_P(HardPicture, StaysPlayable) {
    platform::Image img = filled(160, 120, {0, 0, 0});
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            Rgb c = GetParam().color(x, y);
            // Copies the three colour bytes and leaves the pixel's alpha as it was.
            std::copy(c.begin(), c.end(), level_import::pixelAt(img, x, y));
        }
    level_import::ImportSettings s = quietSettings();
    s.minRegion = GetParam().minRegion;
    s.colors = 8;
    level_import::ImportReport report;
    coloring::LevelFileData level = importOrFail(img, s, &report);
    expectPlayable(level);
    EXPECT_GE(report.regions, GetParam().atLeast) << "the picture lost what it is about";
}

// A fixed mix of the cell number, so each run sees the same noise; the unsigned products wrap
// modulo 2^32, and cell 0 gives black.
Rgb hashColor(std::uint32_t v) {
    v = v * 2654435761u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16)};
}

// The least counts stay below what the patterns draw. Block noise has 32 x 24 = 768 blocks of 25
// pixels, above its minimum region of 10, and has to keep 300 regions; the checkerboard has 23 x
// 18 = 414 squares, those at the right and bottom edges cut off. Single-pixel noise only has to
// leave one region.
INSTANTIATE_TEST_SUITE_P(
    Import, HardPicture,
    testing::Values(
        HardCase{"Noise", [](int x, int y) { return hashColor(static_cast<std::uint32_t>(y * 1000 + x)); }, 40, 1},
        HardCase{"BlockNoise",
                 [](int x, int y) { return hashColor(static_cast<std::uint32_t>((y / 5) * 100 + x / 5)); }, 10, 300},
        HardCase{"Checkerboard",
                 [](int x, int y) {
                     return ((x / 7 + y / 7) % 2) ? Rgb{250, 250, 250} : Rgb{20, 20, 120};
                 },
                 4, 300},
        HardCase{"NestedRings",
                 [](int x, int y) {
                     // Rings are 4 pixels wide: the corner (0, 0) is 100 from the centre, so it
                     // falls in ring 25, and 25 % 3 = 1 makes it green.
                     int ring = static_cast<int>(std::hypot(x - 80.0, y - 60.0) / 4);
                     return ring % 3 == 0 ? Rgb{230, 50, 50} : ring % 3 == 1 ? Rgb{50, 200, 60} : Rgb{40, 40, 220};
                 },
                 10, 20},
        HardCase{"DiagonalStripes",
                 [](int x, int y) {
                     // x + y runs from 0 to 278, which gives 24 stripes.
                     return ((x + y) / 12) % 2 ? Rgb{240, 200, 30} : Rgb{30, 30, 30};
                 },
                 20, 20}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level_import_test
