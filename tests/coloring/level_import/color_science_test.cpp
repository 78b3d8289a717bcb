// Colour conversion and CIEDE2000 against published reference values.
#include <gtest/gtest.h>

#include "coloring/level_import/color_science.h"
#include "coloring/level_import/palette_order.h"

namespace level_import_test {
namespace {

using level_import::Lab;

struct DeltaCase {
    Lab a, b;
    // The reference values have four decimals, hence the tolerance of 1e-4 in the test.
    double expected;
};

// Pairs from Sharma, Wu and Dalal's CIEDE2000 test data, chosen to cover
// the hue-angle wrap, the mean-hue branches and the rotation term.
TEST(ColorScience, Ciede2000MatchesTheReferencePairs) {
    const DeltaCase cases[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0009}, 7.1792},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{50.0, 2.5, 0.0}, {56.0, -27.0, -3.0}, 31.9030},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    };
    for (const DeltaCase& c : cases) {
        EXPECT_NEAR(level_import::ciede2000(c.a, c.b), c.expected, 1e-4);
        // The distance must be symmetric: swapping the pair flips the sign of the hue difference,
        // which is where a wrong wrap or mean hue could show.
        EXPECT_NEAR(level_import::ciede2000(c.b, c.a), c.expected, 1e-4);
    }
    // Identical colours must give exactly 0, not merely a value within the tolerance.
    EXPECT_EQ(level_import::ciede2000({40, 10, -5}, {40, 10, -5}), 0.0);
}

// White, black and the grey 119 must come out neutral, with a and b near 0; 0.05 leaves room for
// references given to two decimals.
TEST(ColorScience, SrgbToLabGivesTheKnownValues) {
    struct Case {
        std::uint8_t r, g, b;
        Lab lab;
    } const cases[] = {
        {255, 255, 255, {100.0, 0.0, 0.0}},   {0, 0, 0, {0.0, 0.0, 0.0}},         {255, 0, 0, {53.24, 80.09, 67.20}},
        {0, 0, 255, {32.30, 79.19, -107.86}}, {119, 119, 119, {50.03, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        Lab lab = level_import::srgbToLab(c.r, c.g, c.b);
        EXPECT_NEAR(lab.L, c.lab.L, 0.05);
        EXPECT_NEAR(lab.a, c.lab.a, 0.05);
        EXPECT_NEAR(lab.b, c.lab.b, 0.05);
    }
}

TEST(PaletteOrder, StartsWithTheLargestColourAndNeverPutsTwoShadesSideBySide) {
    // Two reds, two blues and a yellow; the reds cover the most.
    const std::vector<Lab> colors = {level_import::srgbToLab(200, 30, 30),  level_import::srgbToLab(40, 60, 200),
                                     level_import::srgbToLab(210, 40, 35),  level_import::srgbToLab(50, 70, 210),
                                     level_import::srgbToLab(240, 220, 40), level_import::srgbToLab(0, 0, 0)};
    // Entry i is the area of colors[i], and the returned order holds such indices. The black has
    // area 0 and is dropped, so six colours give an order of five.
    const std::vector<std::int64_t> area = {500, 300, 400, 200, 100, 0};
    std::vector<int> order = level_import::paletteOrder(colors, area);
    ASSERT_EQ(order.size(), 5u) << "an unused colour is left out";
    EXPECT_EQ(order[0], 0);
    // The test takes a distance above 10 as a change of colour rather than of shade. Alternating
    // red and blue before the yellow, as in 0, 1, 2, 3, 4, satisfies it.
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_GT(level_import::ciede2000(colors[order[i - 1]], colors[order[i]]), 10.0) << i;
    // A second call with the same input must repeat the order.
    EXPECT_EQ(level_import::paletteOrder(colors, area), order);
}

}  // namespace
}  // namespace level_import_test
