/*
 * Checks which regions get a number label, how large it is, and where its digits are placed.
 * Labels are selected from the level data, the set of painted regions and the size limits; layout
 * then turns one label into a quad per digit, scaled to fit the label's square. The selection
 * tests compare labels in file order, so a change in order fails them as well.
 */
#include "coloring/level_format/number_label_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace {

using coloring::DigitQuad;
using coloring::GlyphSize;
using coloring::LevelFileData;
using coloring::NumberLabel;

// Zero still yields one digit, while a negative number yields none.
TEST(NumberLabels, GetDigitsIsLeastSignificantFirst) {
    const std::pair<std::int32_t, std::vector<int>> cases[] = {
        {0, {0}}, {7, {7}}, {10, {0, 1}}, {305, {5, 0, 3}}, {-4, {}}};
    for (const auto& [n, digits] : cases) EXPECT_EQ(coloring::getDigits(n), digits) << n;
}

// Region 1 has colour index -1 and must never be labelled, although its size of 50 would qualify.
// Index 11 is the last of the 12 colours and is shown as number 12, since labels count from 1.
LevelFileData labelledLevel() {
    LevelFileData d;
    d.colors.resize(12);
    const std::int32_t colors[] = {2, -1, 11, 0};
    const std::int32_t sizes[] = {40, 50, 4, 200};
    for (std::int32_t k = 0; k < 4; ++k) {
        coloring::Region r;
        r.id = k;
        r.colorIndex = colors[k];
        r.numberX = 10 * k;
        r.numberY = 5 + k;
        r.numberSize = sizes[k];
        d.regions.push_back(r);
    }
    return d;
}

// The sizes are minimum, maximum and show threshold. The threshold applies to the clamped size and
// is inclusive: region 2 grows from 4 to 10, is hidden at 10.5 and shown at 10. Comparing the raw
// size 4 would hide it in both cases.
TEST(NumberLabels, UncolouredColourableRegionsGetClampedSizesAboveTheShowThreshold) {
    const LevelFileData d = labelledLevel();
    struct Case {
        const char* name;
        std::set<int> colored;
        coloring::NumberLabelSizes sizes;
        std::vector<std::pair<int, float>> labels;  // region id, size
    };
    const Case cases[] = {
        {"unbounded", {}, {}, {{0, 40}, {2, 4}, {3, 200}}},
        {"clamped to 10..100", {}, {10, 100, 0}, {{0, 40}, {2, 10}, {3, 100}}},
        {"small ones hidden", {}, {10, 100, 10.5f}, {{0, 40}, {3, 100}}},
        {"shown once the threshold reaches 10", {}, {10, 100, 10}, {{0, 40}, {2, 10}, {3, 100}}},
        {"coloured ones gone", {0, 3}, {}, {{2, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto labels = coloring::numberLabels(
            d, [&](std::int32_t id) { return c.colored.count(id) > 0; }, c.sizes);
        ASSERT_EQ(labels.size(), c.labels.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const auto& r = d.regions[c.labels[i].first];
            EXPECT_EQ(labels[i].regionId, r.id);
            EXPECT_EQ(labels[i].number, r.colorIndex + 1);
            EXPECT_EQ(labels[i].x, r.numberX);
            EXPECT_EQ(labels[i].y, r.numberY);
            EXPECT_EQ(labels[i].size, c.labels[i].second);
        }
    }
}

// With threshold 40 only region 5 passes by itself. Colour 0 then falls back to region 0 with size
// 30, and colour 1 to region 2, the earlier of its two equal regions. Painted regions do not
// compete, so painting region 0 moves the label of colour 0 to region 3 with size 12, and painting
// that one too moves it to region 1 with size 8.
TEST(NumberLabels, AColourWithNoLabelPastTheThresholdKeepsItsLargestRegionsLabel) {
    // Colour 0: sizes 30, 8, 12; colour 1: 9, 9 (a tie); colour 2: 50; a region never coloured.
    LevelFileData d;
    d.colors.resize(3);
    const std::int32_t colors[] = {0, 0, 1, 0, 1, 2, -1};
    const std::int32_t sizes[] = {30, 8, 9, 12, 9, 50, 70};
    for (std::int32_t k = 0; k < 7; ++k) {
        coloring::Region r;
        r.id = k;
        r.colorIndex = colors[k];
        r.numberSize = sizes[k];
        d.regions.push_back(r);
    }
    struct Case {
        const char* name;
        std::set<int> colored;
        float minSizeToShow;
        bool findable;
        std::vector<std::pair<int, float>> labels;  // region id, size, in file order
    };
    const Case cases[] = {
        {"off: small colours go unlabelled", {}, 40, false, {{5, 50}}},
        {"each colour's largest, in file order", {}, 40, true, {{0, 30}, {2, 9}, {5, 50}}},
        {"a colour with a label past the threshold gets no extra one",
         {},
         10,
         true,
         {{0, 30}, {2, 9}, {3, 12}, {5, 50}}},
        {"the largest painted: the next largest", {0}, 40, true, {{2, 9}, {3, 12}, {5, 50}}},
        {"the next largest painted too", {0, 3}, 40, true, {{1, 8}, {2, 9}, {5, 50}}},
        {"a finished colour gets none", {2, 4}, 40, true, {{0, 30}, {5, 50}}},
        {"low threshold: everything, nothing doubled",
         {},
         0,
         true,
         {{0, 30}, {1, 8}, {2, 9}, {3, 12}, {4, 9}, {5, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        coloring::NumberLabelSizes sizes;
        sizes.minSizeToShow = c.minSizeToShow;
        sizes.everyColorFindable = c.findable;
        auto labels = coloring::numberLabels(
            d, [&](std::int32_t id) { return c.colored.count(id) > 0; }, sizes);
        std::vector<std::pair<int, float>> got;
        for (const auto& l : labels) got.emplace_back(l.regionId, l.size);
        EXPECT_EQ(got, c.labels);
    }
}

// The threshold of 500 lies above the maximum of 100, so no label can pass it and the one expected
// here can only be the fallback, cut from 300 to 100. Passing {} instead of a painted test leaves
// every region unpainted.
TEST(NumberLabels, AFallbackLabelIsCutToTheMaximumLikeAnyOther) {
    LevelFileData d;
    d.colors.resize(1);
    coloring::Region r;
    r.colorIndex = 0;
    r.numberSize = 300;
    d.regions.push_back(r);
    const auto labels = coloring::numberLabels(d, {}, {0, 100, 500, true});
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].size, 100);
}

// Each digit has its own width, so a quad made from the wrong glyph shows up in the expected
// sizes. Digit 1 is also shorter, which tests the vertical centring.
std::array<GlyphSize, 10> glyphs() {
    std::array<GlyphSize, 10> g;
    for (int d = 0; d < 10; ++d) g[d] = {100.f + d, 200};
    g[1] = {60, 180};
    return g;
}

TEST(NumberLabels, ATwoDigitLabelFitsItsPaddedSquareCentredOnTheLabelPoint) {
    // 12: digits 1 (60 x 180) and 2 (102 x 200), spacing 8 and padding 10 glyph units.
    std::vector<DigitQuad> quads;
    // The label fields are region id, number, x, y and size. The quads come out in reading order,
    // 1 before 2, the reverse of what getDigits returns.
    coloring::layoutNumberLabel({0, 12, 50, 30, 40}, glyphs(), 8, 10, quads);
    ASSERT_EQ(quads.size(), 2u);
    const float total = 60 + 8 + 102;                      // 170
    // The padded row is 190 wide and 220 high. The larger side sets the scale, about 0.18, so the
    // row fills the square's height and leaves space left and right; the first digit starts near x
    // 34.5 and the last ends near 65.5.
    const float scale = 40 / std::max(total + 20, 220.f);  // height 200 + padding wins: 40 / 220
    EXPECT_EQ(quads[0].digit, 1);
    EXPECT_EQ(quads[1].digit, 2);
    EXPECT_FLOAT_EQ(quads[0].left, 50 - (total + 20) * scale / 2 + 10 * scale);
    EXPECT_FLOAT_EQ(quads[0].right - quads[0].left, 60 * scale);
    EXPECT_FLOAT_EQ(quads[1].left, quads[0].right + 8 * scale);
    EXPECT_FLOAT_EQ(quads[1].right - quads[1].left, 102 * scale);
    // Centred: the padded row is as far left of the point as right of it.
    EXPECT_FLOAT_EQ((quads[0].left - 10 * scale + quads[1].right + 10 * scale) / 2, 50);
    // Each digit centred vertically on its own height; the tallest with padding spans the square.
    EXPECT_FLOAT_EQ(quads[0].top, 30 + 90 * scale);
    EXPECT_FLOAT_EQ(quads[0].bottom, 30 - 90 * scale);
    EXPECT_FLOAT_EQ(quads[1].top - quads[1].bottom + 20 * scale, 40);
}

TEST(NumberLabels, GlyphSizeCountsBothEdgePixels) {
    // The edges are inclusive pixel positions, given as left, top, right and bottom: 30 - 10 + 1 =
    // 21 and 50 - 20 + 1 = 31.
    const GlyphSize g = coloring::glyphSizeOfQuad(10, 50, 30, 20);
    EXPECT_EQ(g.width, 21);
    EXPECT_EQ(g.height, 31);
    std::vector<DigitQuad> quads;
    coloring::layoutNumberLabel({0, 0, 0, 0, 10}, glyphs(), 0, 0, quads);
    EXPECT_EQ(quads.size(), 1u);  // the number 0 has one digit
}

}  // namespace
