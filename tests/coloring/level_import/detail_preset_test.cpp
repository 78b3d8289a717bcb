// Detail levels: the names, the highest-zoom size of a picture pixel the
// presets are worked out from, and real photographs imported at each level.
#include "coloring/level_import/detail_preset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "coloring/level_import/image_input.h"
#include "import_fixture.h"

namespace {

using level_import::Detail;
using level_import_test::Raster;

TEST(DetailPreset, NamesParseExactlyAndAnythingElseIsRefused) {
    struct Case {
        const char* text;
        bool ok;
        Detail detail;
    };
    const Case cases[] = {
        {"easy", true, Detail::Easy},     {"medium", true, Detail::Medium}, {"hard", true, Detail::Hard},
        {"Easy", false, Detail::Easy},    {"", false, Detail::Easy},        {"hard ", false, Detail::Easy},
        {"extreme", false, Detail::Easy},
    };
    for (const Case& c : cases) {
        Detail d = Detail::Medium;
        EXPECT_EQ(level_import::parseDetail(c.text, d), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(d, c.detail) << c.text;
            EXPECT_EQ(std::string(level_import::detailName(d)), c.text);
        }
    }
}

// Worked by hand from the picture view's rule on the 1020 x 1235 frame with
// maxScale 4: fit = min(1020 / w, 1235 / h, 2.05), highest zoom = 4 + 1/fit
// below 1, 4 - fit from 1 up (never below 1); a pixel spans fit x zoom.
TEST(DetailPreset, APicturePixelAtTheHighestZoomSpansWhatThePictureViewShows) {
    struct Case {
        int w, h;
        double maxScale, span;
    };
    const Case cases[] = {
        {2048, 2048, 4, 1020.0 / 2048 * (4 + 2048.0 / 1020)},  // shrunk to fit the width: 2.99
        {1024, 1024, 4, 1020.0 / 1024 * (4 + 1024.0 / 1020)},  // just under 1: 4.98
        {512, 512, 4, 1020.0 / 512 * (4 - 1020.0 / 512)},      // enlarged: 4.00
        {540, 720, 4, 1235.0 / 720 * (4 - 1235.0 / 720)},      // portrait, the height decides: 3.92
        {16, 16, 4, 2.05 * (4 - 2.05)},                        // enlarged at most 2.05 times
        {16, 16, 1, 2.05 * 1},                                 // the zoom never drops below 1
    };
    for (const Case& c : cases)
        EXPECT_NEAR(level_import::maxZoomPixelSpan(c.w, c.h, {1020, 1235, c.maxScale}), c.span, 1e-9)
            << c.w << "x" << c.h << " maxScale " << c.maxScale;
}

TEST(DetailPreset, HarderLevelsHaveMoreColoursAndRegionsAndSmallerOnesButAlwaysTappable) {
    for (auto [w, h] : {std::pair{720, 540}, {512, 512}, {1024, 768}, {2048, 1536}}) {
        const double span = level_import::maxZoomPixelSpan(w, h);
        level_import::DetailPreset previous;
        for (Detail d : level_import::kAllDetails) {
            const level_import::DetailPreset p = level_import::detailPreset(d, w, h);
            EXPECT_GE(p.minWidth * span, 40 - 1e-9) << level_import::detailName(d) << " at " << w << "x" << h;
            EXPECT_GE(p.minRegion, p.minWidth * p.minWidth) << "a region fits a square its width across";
            if (d != Detail::Easy) {
                EXPECT_GT(p.colors, previous.colors);
                EXPECT_GT(p.regionTarget, previous.regionTarget);
                EXPECT_LT(p.minRegion, previous.minRegion);
            }
            previous = p;
        }
    }
}

TEST(DetailPreset, TheSizesFollowTheLevelThePictureIsScaledTo) {
    level_import::ImportSettings s;
    s.maxSize = 720;
    level_import::applyDetail(Detail::Hard, 4000, 3000, s);
    const level_import::DetailPreset p = level_import::detailPreset(Detail::Hard, 720, 540);
    EXPECT_EQ(s.colors, p.colors);
    EXPECT_EQ(s.maxRegions, p.regionTarget);
    EXPECT_EQ(s.minRegion, p.minRegion);
    EXPECT_DOUBLE_EQ(s.tapWidth, p.minWidth);
    EXPECT_NE(p.minRegion, level_import::detailPreset(Detail::Hard, 4000, 3000).minRegion)
        << "the photo's own size would give other sizes";
}

// The distance (in pixels, 8-connected steps of 1 and diagonal 1.4) from each
// pixel of region `id` to the nearest pixel that is not, the picture's edge
// not counting: the same measure the importer keeps regions wide by.
double widestPoint(const Raster& r, int id, const coloring::RegionBounds& b) {
    const int x0 = std::max(0, b.minX - 1), x1 = std::min(r.width - 1, b.maxX + 1);
    const int y0 = std::max(0, b.minY - 1), y1 = std::min(r.height - 1, b.maxY + 1);
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    std::vector<double> d(static_cast<std::size_t>(w) * h);
    auto at = [&](int x, int y) -> double& { return d[static_cast<std::size_t>(y - y0) * w + (x - x0)]; };
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) at(x, y) = r.at(x, y) == id ? 1e9 : 0;
    auto relax = [&](int x, int y, int dx, int dy, double step) {
        const int nx = x + dx, ny = y + dy;
        if (nx < x0 || nx > x1 || ny < y0 || ny > y1) return;
        at(x, y) = std::min(at(x, y), at(nx, ny) + step);
    };
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            relax(x, y, -1, 0, 1), relax(x, y, 0, -1, 1), relax(x, y, -1, -1, 1.4), relax(x, y, 1, -1, 1.4);
        }
    double best = 0;
    for (int y = y1; y >= y0; --y)
        for (int x = x1; x >= x0; --x) {
            relax(x, y, 1, 0, 1), relax(x, y, 0, 1, 1), relax(x, y, 1, 1, 1.4), relax(x, y, -1, 1, 1.4);
            if (at(x, y) < 1e9) best = std::max(best, at(x, y));
        }
    return best;
}

TEST(DetailPreset, RealPhotosImportAtEveryLevelWithTappableRegionsAndMoreOfThemWhenHarder) {
    const std::string dir = std::string(SC_SOURCE_DIR) + "/tests/coloring/level_import/photos/";
    for (const char* name : {"astronaut.jpg", "chelsea_cat.jpg", "coffee.jpg"}) {
        platform::Image photo;
        std::string error;
        ASSERT_TRUE(level_import::loadImageFile(dir + name, photo, error)) << error;
        int previousRegions = 0;
        for (Detail d : level_import::kAllDetails) {
            SCOPED_TRACE(std::string(name) + " at " + level_import::detailName(d));
            level_import::ImportSettings s = level_import_test::quietSettings();
            s.maxSize = 720;
            s.tolerance = 1.5;
            level_import::applyDetail(d, photo.width, photo.height, s);
            const coloring::LevelFileData level = level_import_test::importOrFail(photo, s);
            level_import_test::expectPlayable(level);
            const int regions = static_cast<int>(level.regions.size());
            EXPECT_GT(regions, previousRegions);
            EXPECT_LE(regions, s.maxRegions);
            EXPECT_LE(static_cast<int>(level.colors.size()), s.colors);
            previousRegions = regions;

            // Each region's fill, plus the half outline on each side that a
            // tap on it also reaches, is about the level's tap width across
            // at the highest zoom; the simplified border may cut in by the
            // tolerance.
            const Raster raster = level_import_test::rasterize(level);
            const double span = level_import::maxZoomPixelSpan(level.imageWidth, level.imageHeight);
            const double tapWidth = level_import::detailPreset(d, level.imageWidth, level.imageHeight).tapWidth;
            EXPECT_GE(tapWidth, 40);
            for (int id = 0; id < regions; ++id) {
                const double across = 2 * widestPoint(raster, id, level.regions[id].bounds) + s.lineWidth;
                EXPECT_GE((across + s.tolerance) * span, tapWidth)
                    << "region " << id << " is " << across * span << " screen px across at the highest zoom";
            }
        }
    }
}

}  // namespace
