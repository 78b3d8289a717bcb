// The palettes of the catalog's levels: every colour can be told from every
// other, and near-white colours are rare. The rule itself is checked first on
// small palettes whose faults are known.
#include <gtest/gtest.h>

#include "tools/catalog_levels.h"
#include "tools/palette_rule.h"

namespace {

using namespace coloring_test;

TEST(PaletteRule, FindsTheColoursAChildCannotTellApart) {
    struct Case {
        const char* what;
        std::vector<Rgb8> colors;
        // Index pairs into colors, lower index first, in the order checkPalette reports them; the
        // vector comparison depends on that order.
        std::vector<std::pair<int, int>> close;
        std::vector<int> nearWhites;
    };
    // Closeness does not carry over: of the three greens, 0 is close to both 1 and 2, yet 1 and 2
    // can be told apart. Near-whites are also compared with each other, so the cream case fails on
    // both counts.
    const Case cases[] = {
        {"distinct colours and one white",
         {{229, 57, 53}, {67, 160, 71}, {30, 136, 229}, {253, 216, 53}, {255, 255, 255}},
         {},
         {4}},
        {"two shades of one red", {{229, 115, 115}, {233, 120, 118}, {67, 160, 71}}, {{0, 1}}, {}},
        {"three greens of the hills", {{181, 217, 156}, {197, 225, 165}, {140, 196, 122}}, {{0, 1}, {0, 2}}, {}},
        {"cream, white and a peach tint",
         {{255, 253, 231}, {250, 250, 250}, {255, 243, 224}, {229, 115, 115}},
         {{0, 1}, {0, 2}, {1, 2}},
         {0, 1, 2}},
        {"a pale yellow is a colour, not a white", {{255, 255, 255}, {255, 245, 157}}, {}, {0}},
        {"one colour", {{40, 40, 40}}, {}, {}},
    };
    for (const Case& c : cases) {
        const PaletteReport r = checkPalette(c.colors);
        std::vector<std::pair<int, int>> close;
        for (const auto& p : r.close) close.emplace_back(p.first, p.second);
        EXPECT_EQ(close, c.close) << c.what << "\n" << r.describe();
        EXPECT_EQ(r.nearWhites, c.nearWhites) << c.what;
        // One near-white is allowed, so the first palette passes with its white at index 4, while
        // a single close pair is enough to fail.
        EXPECT_EQ(r.ok(), c.close.empty() && c.nearWhites.size() <= 1) << c.what;
    }
}

TEST(PaletteRule, DescribesEachFaultWithTheColoursItNames) {
    const PaletteReport r = checkPalette({{255, 253, 231}, {250, 250, 250}, {229, 115, 115}, {233, 120, 118}});
    const std::string text = r.describe();
    // Colours are named by their index from 0 and lower-case hex: {229, 115, 115} at index 2 reads
    // "2 #e57373".
    EXPECT_NE(text.find("colours 2 #e57373 and 3 #e97876"), std::string::npos) << text;
    EXPECT_NE(text.find("2 near-white colours (at most 1): 0 #fffde7 1 #fafafa"), std::string::npos) << text;
}

// Adds nothing to the fixture; it only carries the picture, so that each one becomes a test of its
// own.
class CatalogPalette : public testing::TestWithParam<CatalogPicture> {};

TEST_P(CatalogPalette, ColoursAreTellApartAndRarelyNearWhite) {
    const LoadedLevel level = loadLevel(GetParam());
    ASSERT_TRUE(level.error.empty()) << level.error;
    std::vector<Rgb8> colors;
    for (const coloring::LevelColor& c : level.data.colors) {
        // Rounds instead of truncating, because a channel stored as 229/255 may scale to just
        // under 229 and would drop to 228. Channels have to lie within 0 to 1, as the cast to 8
        // bits wraps larger values.
        auto to8 = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
        colors.push_back({to8(c.r), to8(c.g), to8(c.b)});
    }
    const PaletteReport r = checkPalette(colors);
    EXPECT_TRUE(r.ok()) << levelPath(GetParam()) << ":\n" << r.describe();
}

// Googletest needs unique test names made of letters, digits and underscores. The category is left
// out here, so picture names must be unique across the whole catalog.
std::string pictureName(const testing::TestParamInfo<CatalogPicture>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Catalog, CatalogPalette, testing::ValuesIn(catalogPictures()), pictureName);

}  // namespace
