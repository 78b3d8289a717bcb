// What a person looks at in a photo: small areas that stand out from
// everything around them (eyes, pupils, a mouth, bright irises) keep regions
// and colours of their own, while low-contrast texture still merges away.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "coloring/level_import/color_quantizer.h"
#include "coloring/level_import/image_filters.h"
#include "coloring/level_import/region_map.h"
#include "import_fixture.h"

namespace level_import_test {
namespace {

using level_import::ciede2000;
using level_import::srgbToLab;

double deltaE(Rgb a, Rgb b) { return ciede2000(srgbToLab(a[0], a[1], a[2]), srgbToLab(b[0], b[1], b[2])); }

// Grain and blotchy texture: a repeatable noise source.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    int grain(int amplitude) {  // -amplitude..amplitude
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 16) % (2 * amplitude + 1)) - amplitude;
    }

private:
    std::uint32_t state_;
};

// Smooth blotches: bilinear interpolation of a coarse random grid, -1..1.
std::function<double(int, int)> blotches(int cell, std::uint32_t seed) {
    return [=](int x, int y) {
        auto corner = [&](int gx, int gy) {
            // Hashed in unsigned arithmetic, where wrapping around is defined.
            std::uint32_t v = static_cast<std::uint32_t>(gx) * 73856093u ^ static_cast<std::uint32_t>(gy) * 19349663u ^
                              seed;
            v *= 2654435761u;
            v ^= v >> 15;
            return static_cast<double>(v % 2001) / 1000.0 - 1.0;
        };
        double fx = static_cast<double>(x) / cell, fy = static_cast<double>(y) / cell;
        int gx = static_cast<int>(fx), gy = static_cast<int>(fy);
        double tx = fx - gx, ty = fy - gy;
        return (corner(gx, gy) * (1 - tx) + corner(gx + 1, gy) * tx) * (1 - ty) +
               (corner(gx, gy + 1) * (1 - tx) + corner(gx + 1, gy + 1) * tx) * ty;
    };
}

std::uint8_t clamp8(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Paints every pixel with colour(x, y) plus grain of the given amplitude.
void texture(platform::Image& img, Noise& noise, int amplitude, const std::function<bool(int, int)>& inside,
             const std::function<std::array<double, 3>(int, int)>& colour) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            if (!inside(x, y)) continue;
            std::array<double, 3> c = colour(x, y);
            std::uint8_t* p = level_import::pixelAt(img, x, y);
            for (int ch = 0; ch < 3; ++ch) p[ch] = clamp8(c[ch] + noise.grain(amplitude));
        }
}

std::function<bool(int, int)> ellipse(double cx, double cy, double rx, double ry) {
    return [=](int x, int y) {
        double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        return dx * dx + dy * dy < 1;
    };
}

struct Feature {
    const char* name;
    int x, y;      // centre pixel, rows from the top
    Rgb colour;    // as drawn
    int outsideX;  // a pixel of what surrounds it, same row
};

constexpr Rgb kSclera{242, 240, 235}, kPupil{35, 25, 25}, kLips{190, 45, 60};

// A portrait: a shaded skin disc with two eyes (white sclera, dark pupils), a
// faint nose and a red mouth, on a blotchy background above textured clothes.
platform::Image portrait() {
    platform::Image img = filled(200, 200, {0, 0, 0});
    Noise noise(5);
    auto all = [](int, int) { return true; };
    auto back = blotches(9, 1);
    texture(img, noise, 6, all, [&](int x, int y) {
        double t = 14 * back(x, y);
        return std::array<double, 3>{120 + t, 132 + t, 145 + t};
    });
    texture(
        img, noise, 6, [](int, int y) { return y >= 165; },
        [](int x, int y) {
            double stripe = 10 * std::sin((x + y) * 0.9);
            return std::array<double, 3>{55 + stripe, 65 + stripe, 115 + stripe};
        });
    auto skinShade = blotches(15, 2);
    texture(img, noise, 4, disc(100, 95, 0, 64), [&](int x, int y) {
        double t = 18 * (95 - y) / 64.0 + 5 * skinShade(x, y);
        return std::array<double, 3>{222 + t, 178 + t, 148 + t};
    });
    texture(img, noise, 3, ellipse(100, 103, 4, 8), [](int, int) { return std::array<double, 3>{206, 160, 132}; });
    for (double ex : {76.0, 124.0}) {
        texture(img, noise, 3, ellipse(ex, 82, 10, 5.5), [](int, int) {
            return std::array<double, 3>{kSclera[0], kSclera[1], kSclera[2]};
        });
        texture(img, noise, 3, disc(ex, 82, 0, 3.4), [](int, int) {
            return std::array<double, 3>{kPupil[0], kPupil[1], kPupil[2]};
        });
    }
    texture(img, noise, 3, ellipse(100, 124, 5.5, 2.8), [](int, int) {
        return std::array<double, 3>{kLips[0], kLips[1], kLips[2]};
    });
    return img;
}

TEST(SalientDetail, AFacesEyesPupilsAndMouthKeepRegionsOfTheirOwn) {
    platform::Image source = portrait();
    level_import::ImportReport report;
    coloring::LevelFileData level = importOrFail(source, quietSettings(), &report);
    expectPlayable(level);
    Raster raster = rasterize(level);
    auto regionAt = [&](int x, int row) { return raster.at(x, level.imageHeight - 1 - row); };
    const Feature features[] = {
        {"left pupil", 76, 82, kPupil, 82},   {"right pupil", 124, 82, kPupil, 118}, {"left eye", 70, 82, kSclera, 62},
        {"right eye", 130, 82, kSclera, 138}, {"mouth", 100, 124, kLips, 110},
    };
    for (const Feature& f : features) {
        SCOPED_TRACE(f.name);
        int region = regionAt(f.x, f.y);
        ASSERT_GE(region, 0) << "nothing painted at the feature's centre";
        EXPECT_NE(region, regionAt(f.outsideX, f.y)) << "merged into its surroundings";
        EXPECT_LT(deltaE(levelColor(level, level.regions[region].colorIndex), f.colour), 10.0);
    }
    RecordProperty("regions", report.regions);
}

// The merge rule on its own: one small area on a white field, 40 px to be
// kept in general, 10 px for detail that stands out.
struct SmallAreaCase {
    const char* name;
    Rgb colour;
    int x0, y0, x1, y1;
    int detailArea;
    bool stays;
};

class DetailMerge : public testing::TestWithParam<SmallAreaCase> {};

TEST_P(DetailMerge, KeepsOnlyThickAreasThatStandOut) {
    const SmallAreaCase& c = GetParam();
    std::vector<std::uint8_t> values(40 * 40, 0);
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) values[y * 40 + x] = 1;
    level_import::RegionMap map = level_import::connectedRegions(40, 40, values);
    ASSERT_EQ(map.regionCount(), 2);
    const std::vector<level_import::Lab> palette{srgbToLab(250, 250, 250),
                                                 srgbToLab(c.colour[0], c.colour[1], c.colour[2])};
    level_import::mergeSmallRegions(map, 40, 2.0, palette, c.detailArea);
    EXPECT_EQ(map.regionCount(), c.stays ? 2 : 1);
    EXPECT_EQ(map.colorOf[map.at(c.x0 + 1, c.y0 + 1)], c.stays ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Merge, DetailMerge,
    testing::Values(SmallAreaCase{"DarkSpotStays", {30, 25, 25}, 10, 10, 16, 16, 10, true},
                    SmallAreaCase{"FaintSpotMerges", {238, 236, 232}, 10, 10, 16, 16, 10, false},
                    SmallAreaCase{"DarkSliverMerges", {30, 25, 25}, 4, 10, 16, 13, 10, false},
                    SmallAreaCase{"DarkSpotBelowTheDetailSizeMerges", {30, 25, 25}, 10, 10, 16, 16, 37, false},
                    SmallAreaCase{"WithoutADetailSizeAllSmallAreasMerge", {30, 25, 25}, 10, 10, 16, 16, 40, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A faint speck biting into a dark spot shares more border with the spot
// than with the white field around, yet joins the field: its colour.
TEST(DetailMerge, FaintTextureJoinsTheMostSimilarNeighbour) {
    // 0 white field, 1 dark spot (8 x 8), 2 a faint speck (3 x 4), two columns in the spot and one outside.
    std::vector<std::uint8_t> values(40 * 40, 0);
    for (int y = 10; y < 18; ++y)
        for (int x = 10; x < 18; ++x) values[y * 40 + x] = 1;
    for (int y = 12; y < 16; ++y)
        for (int x = 16; x < 19; ++x) values[y * 40 + x] = 2;
    level_import::RegionMap map = level_import::connectedRegions(40, 40, values);
    const std::vector<level_import::Lab> palette{srgbToLab(250, 250, 250), srgbToLab(30, 25, 25),
                                                 srgbToLab(240, 238, 234)};
    level_import::mergeSmallRegions(map, 40, 2.0, palette, 10);
    EXPECT_EQ(map.regionCount(), 2);
    EXPECT_EQ(map.colorOf[map.at(17, 13)], 0) << "the speck joined the spot";
    EXPECT_EQ(map.colorOf[map.at(12, 12)], 1);
}

// A tabby-ish picture: orange-brown, grey-blue and yellow-brown fur in
// blotches and stripes, with two small saturated green irises (12 x 8 px).
constexpr Rgb kIris{120, 160, 40};

platform::Image catEyes() {
    platform::Image img = filled(450, 300, {0, 0, 0});
    Noise noise(9);
    auto fur = blotches(7, 3), tone = blotches(23, 4), patch = blotches(40, 5);
    texture(
        img, noise, 7, [](int, int) { return true; },
        [&](int x, int y) {
            double light = 50 * fur(x, y) + 25 * std::sin(x * 0.35 + 8 * tone(x, y));
            double warm = 35 * tone(x, y), p = patch(x, y);
            if (p > 0.2) return std::array<double, 3>{120 + light, 125 + light, 135 + light + 10 * p};
            if (p < -0.3) return std::array<double, 3>{175 + light + warm, 140 + light + warm, 70 + light / 2};
            return std::array<double, 3>{130 + light + warm, 110 + light + warm / 2, 90 + light - warm * 0.3};
        });
    for (int ex : {180, 270}) {
        texture(img, noise, 4, box(ex - 6, 126, ex + 6, 134), [](int, int) {
            return std::array<double, 3>{kIris[0], kIris[1], kIris[2]};
        });
    }
    return img;
}

class SalientColour : public testing::TestWithParam<int> {};  // colours asked for

TEST_P(SalientColour, SmallBrightIrisesKeepAPaletteColourOfTheirOwn) {
    // As the importer sees it: grain smoothed away.
    platform::Image source = level_import::adaptiveSmooth(level_import::medianFilter3(catEyes()), 5, 225);
    level_import::QuantizedImage q;
    std::string error;
    ASSERT_TRUE(level_import::quantizeColors(source, GetParam(), q, error, 10)) << error;
    EXPECT_LE(q.palette.size(), static_cast<std::size_t>(GetParam()));
    double nearest = 1e9;
    for (const auto& c : q.palette) nearest = std::min(nearest, deltaE(c, kIris));
    EXPECT_LT(nearest, 10.0) << "the irises were painted with another colour";
}

TEST_P(SalientColour, TheImportedIrisesShowTheirGreen) {
    platform::Image source = catEyes();
    level_import::ImportSettings s = quietSettings();
    s.colors = GetParam();
    coloring::LevelFileData level = importOrFail(source, s);
    expectPlayable(level);
    EXPECT_LE(level.colors.size(), static_cast<std::size_t>(GetParam()));
    Raster raster = rasterize(level);
    for (int ex : {180, 270}) {
        int region = raster.at(ex, level.imageHeight - 1 - 130);
        ASSERT_GE(region, 0);
        EXPECT_LT(deltaE(levelColor(level, level.regions[region].colorIndex), kIris), 10.0) << "iris at " << ex;
    }
}

INSTANTIATE_TEST_SUITE_P(Import, SalientColour, testing::Values(8, 24));

// Fur: low-contrast blotches and grain everywhere, nothing that stands out.
TEST(SalientDetail, LowContrastTextureStillMergesIntoFewRegions) {
    platform::Image source = filled(160, 120, {0, 0, 0});
    Noise noise(13);
    auto fur = blotches(5, 7);
    texture(
        source, noise, 5, [](int, int) { return true; },
        [&](int x, int y) {
            double t = 9 * fur(x, y);
            return std::array<double, 3>{150 + t, 120 + t, 95 + t};
        });
    level_import::ImportReport report;
    coloring::LevelFileData level = importOrFail(source, quietSettings(), &report);
    expectPlayable(level);
    EXPECT_LE(report.regions, 60);
    RecordProperty("regions", report.regions);
}

}  // namespace
}  // namespace level_import_test
