// Every picture of the coloring catalog as the build renders it: both working
// pictures exist at the picture's size, the lines picture holds only the
// outlines, every enclosed area is closed (it covers a single fill of the
// colour reference) and big enough to tap, and the border is outlined.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

#include "tools/coloring_sources.h"

namespace {

using namespace coloring_test;

class CatalogPictureTest : public ::testing::TestWithParam<CatalogPicture> {
protected:
    void SetUp() override {
        const CatalogPicture& p = GetParam();
        auto l = art_test::load_png(p.lines());
        auto c = art_test::load_png(p.colors());
        ASSERT_TRUE(l) << p.lines();
        ASSERT_TRUE(c) << p.colors();
        lines = std::move(*l);
        colors = std::move(*c);
    }

    art_test::Picture lines, colors;
};

TEST_P(CatalogPictureTest, BothPicturesHaveTheWorkingSize) {
    const CatalogPicture& p = GetParam();
    EXPECT_EQ(std::max(lines.width, lines.height), p.size);
    EXPECT_EQ(lines.width, colors.width);
    EXPECT_EQ(lines.height, colors.height);
    if (p.isSvg()) {
        // The SVG's own proportions.
        std::smatch m;
        const std::string svg = readText(fs::path(SC_RESOURCES_DIR) / "coloring" / p.source);
        ASSERT_TRUE(std::regex_search(svg, m, std::regex(R"(viewBox="0 0 (\d+) (\d+)\")"))) << p.source;
        const double aspect = std::stod(m[1]) / std::stod(m[2]);
        EXPECT_NEAR(static_cast<double>(lines.width) / lines.height, aspect, 2.0 / p.size);
    }
}

TEST_P(CatalogPictureTest, LinesPictureIsBlackOutlinesOnWhite) {
    size_t coloured = 0, dark = 0, light = 0, tinted = 0, darkFills = 0;
    for (size_t i = 0; i < lines.rgba.size(); i += 4) {
        const uint8_t* px = &lines.rgba[i];
        const int spread = std::max({px[0], px[1], px[2]}) - std::min({px[0], px[1], px[2]});
        coloured += spread > 8;
        dark += px[0] < 32;
        light += px[0] > 224;
        const uint8_t* c = &colors.rgba[i];
        tinted += std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}) > 8;
        darkFills += std::max({c[0], c[1], c[2]}) < 40;
    }
    const double pixels = static_cast<double>(lines.width) * lines.height;
    EXPECT_EQ(coloured, 0u) << "a fill or tint survived in the lines picture";
    EXPECT_GT(dark / pixels, 0.04);
    EXPECT_GT(light / pixels, 0.4);
    // The colour reference carries the fills, not the outlines.
    EXPECT_GT(tinted / pixels, 0.3);
    EXPECT_LT(darkFills, dark / 4);
}

TEST_P(CatalogPictureTest, EveryAreaIsClosedAndBigEnoughToTap) {
    const CatalogPicture& p = GetParam();
    const Areas areas = findAreas(lines);
    const double pixels = static_cast<double>(lines.width) * lines.height;
    // Hand-drawn pictures keep every area tappable at full view; the detailed
    // generated ones are meant to be zoomed into.
    const double smallest = p.isSvg() ? 0.0012 : 0.0004;
    // An area that mixes two fills of the reference by more than this has an
    // outline with a gap in it.
    const size_t leak = static_cast<size_t>(0.0002 * pixels);
    std::vector<std::map<uint32_t, size_t>> fills(areas.size.size());
    for (size_t i = 0; i < areas.label.size(); ++i) {
        if (areas.label[i] >= 0) ++fills[static_cast<size_t>(areas.label[i])][rgbAt(colors, i)];
    }
    ASSERT_GE(areas.size.size(), 5u);
    for (size_t a = 0; a < areas.size.size(); ++a) {
        EXPECT_GE(areas.size[a] / pixels, smallest) << "area " << a << " of " << areas.size[a] << " px";
        std::vector<size_t> counts;
        for (const auto& [rgb, n] : fills[a]) counts.push_back(n);
        std::sort(counts.rbegin(), counts.rend());
        if (counts.size() > 1) {
            EXPECT_LT(counts[1], leak) << "area " << a << " covers two fills";
        }
    }
}

// The picture has a border: an outline along each of its four edges, as on a
// page of a coloring book. Shapes may run off the page and break it, but an
// edge that is mostly open has lost its border.
TEST_P(CatalogPictureTest, EveryEdgeIsOutlined) {
    const int w = lines.width, h = lines.height;
    auto darkShare = [&](int x0, int y0, int dx, int dy, int n) {
        int dark = 0;
        for (int k = 0; k < n; ++k) dark += !isOpen(lines, static_cast<size_t>(y0 + k * dy) * w + (x0 + k * dx));
        return static_cast<double>(dark) / n;
    };
    const struct {
        const char* edge;
        double share;
    } edges[] = {{"top", darkShare(0, 0, 1, 0, w)},
                 {"bottom", darkShare(0, h - 1, 1, 0, w)},
                 {"left", darkShare(0, 0, 0, 1, h)},
                 {"right", darkShare(w - 1, 0, 0, 1, h)}};
    for (const auto& e : edges) EXPECT_GE(e.share, 0.25) << "the " << e.edge << " edge is open";
}

std::string pictureName(const ::testing::TestParamInfo<CatalogPicture>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Catalog, CatalogPictureTest, ::testing::ValuesIn(catalogPictures()), pictureName);

// A flood fill from inside a known shape stays inside it: it never reaches
// the picture's edge, and it covers the shape's fill in the reference.
TEST(ColoringOutlines, FloodFillFromAShapeStaysInsideIt) {
    struct Case {
        const char* picture;  // category/name
        double x, y;          // point inside the shape, fraction of width and height
        uint32_t fill;
    };
    const Case cases[] = {
        {"animals/cat", 0.38, 0.30, 0xf4a259},       // the head
        {"animals/fish", 0.30, 0.58, 0xffb74d},      // the body
        {"vehicles/car", 0.50, 0.62, 0xef5350},      // the body
        {"vehicles/rocket", 0.50, 0.433, 0x90caf9},  // the window
        {"food/watermelon", 0.50, 0.68, 0xef5350},   // the flesh
    };
    for (const Case& c : cases) {
        auto lines = art_test::load_png(kSources / (std::string(c.picture) + "_lines.png"));
        auto colors = art_test::load_png(kSources / (std::string(c.picture) + "_colors.png"));
        ASSERT_TRUE(lines && colors) << c.picture;
        const Areas areas = findAreas(*lines);
        const size_t start = static_cast<size_t>(c.y * lines->height) * lines->width +
                             static_cast<size_t>(c.x * lines->width);
        const int id = areas.label[start];
        ASSERT_GE(id, 0) << c.picture << ": the point is on an outline";
        bool touchesEdge = false;
        size_t covered = 0;
        for (size_t i = 0; i < areas.label.size(); ++i) {
            if (areas.label[i] != id) continue;
            const size_t x = i % lines->width, y = i / lines->width;
            touchesEdge = touchesEdge || x == 0 || y == 0 || x + 1 == size_t(lines->width) ||
                          y + 1 == size_t(lines->height);
            covered += rgbAt(*colors, i) == c.fill;
        }
        EXPECT_FALSE(touchesEdge) << c.picture;
        EXPECT_EQ(covered, static_cast<size_t>(areas.size[id])) << c.picture;
    }
}

}  // namespace
