// Whole pictures: the level must look like its source once fully coloured.
#include <gtest/gtest.h>

#include <functional>

#include "import_fixture.h"

namespace level_import_test {
namespace {

struct Fidelity {
    // Averaged over the painted pixels only, so outlines do not count as colour errors.
    double meanDeltaE = 0;
    double outlineShare = 0;  // pixels no region paints
};

Fidelity measure(const coloring::LevelFileData& level, const platform::Image& source) {
    Raster raster = rasterize(level);
    Fidelity f;
    std::size_t painted = 0, outline = 0;
    for (int y = 0; y < level.imageHeight; ++y)
        for (int x = 0; x < level.imageWidth; ++x) {
            int owner = raster.at(x, y);
            if (owner < 0) {
                ++outline;
                continue;
            }
            Rgb c = levelColor(level, level.regions[owner].colorIndex), s = sourceAt(source, x, y);
            f.meanDeltaE += level_import::ciede2000(level_import::srgbToLab(c[0], c[1], c[2]),
                                                    level_import::srgbToLab(s[0], s[1], s[2]));
            ++painted;
        }
    // With no painted pixel this is 0 / 0, a NaN, and the EXPECT_LT on it fails.
    f.meanDeltaE /= static_cast<double>(painted);
    // The cast comes before the division because both counts are integers: 5 outline pixels among
    // 100 give 0.05 and not 0.
    f.outlineShare = static_cast<double>(outline) / (painted + outline);
    return f;
}

struct PictureCase {
    const char* name;
    // A function instead of an image, so a picture is made only when its own test runs.
    std::function<platform::Image()> make;
};

class FullPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(FullPicture, LooksLikeItsSourceWithThinOutlinesAndReadableLabels) {
    platform::Image source = GetParam().make();
    level_import::ImportReport report;
    coloring::LevelFileData level = importOrFail(source, quietSettings(), &report);
    // measure walks the level's pixels and reads the source at the same coordinates, so it needs
    // equal sizes.
    ASSERT_EQ(level.imageWidth, source.width);
    ASSERT_EQ(level.imageHeight, source.height);
    expectPlayable(level);
    EXPECT_LE(level.colors.size(), 24u);
    Fidelity f = measure(level, source);
    EXPECT_LT(f.meanDeltaE, 6.0);
    // For the 1024 x 768 picture this allows 62914 of its 786432 pixels to stay unpainted.
    EXPECT_LE(f.outlineShare, 0.08);
    // Recorded as properties, the measured values appear in GoogleTest's XML or JSON report even
    // when the checks pass.
    RecordProperty("meanDeltaE", std::to_string(f.meanDeltaE));
    RecordProperty("outlineShare", std::to_string(f.outlineShare));
    RecordProperty("regions", report.regions);
}

INSTANTIATE_TEST_SUITE_P(Import, FullPicture,
                         testing::Values(PictureCase{"PhotoLike", [] { return photoLike(1024, 768); }},
                                         PictureCase{"FlatArt", [] { return flatArt(400, 400); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Import, LargerPicturesAreScaledDownToTheLongestSide) {
    level_import::ImportSettings s = quietSettings();
    // The longest side goes from 500 to 200, a factor of 0.4, so the height becomes 300 x 0.4 =
    // 120.
    s.maxSize = 200;
    coloring::LevelFileData level = importOrFail(flatArt(500, 300), s);
    EXPECT_EQ(level.imageWidth, 200);
    EXPECT_EQ(level.imageHeight, 120);
    expectPlayable(level);
}

// A finer simplification keeps more of every curve and stays a sound level.
TEST(Import, FinerToleranceKeepsMorePointsAndStaysPlayable) {
    platform::Image source = flatArt(400, 400);
    auto pointsWith = [&](double tolerance) {
        level_import::ImportSettings s = quietSettings();
        s.tolerance = tolerance;
        coloring::LevelFileData level = importOrFail(source, s);
        expectPlayable(level);
        std::size_t points = 0;
        for (const auto& r : level.regions) points += r.points.size();
        return points;
    };
    const std::size_t coarse = pointsWith(2.0), standard = pointsWith(1.0), fine = pointsWith(0.25);
    EXPECT_LT(coarse, standard);
    // Multiplying before dividing keeps the factor of one and a half in integer arithmetic: 101
    // points give a bound of 303 / 2 = 151.
    EXPECT_GT(fine, standard * 3 / 2) << "coarse " << coarse << ", standard " << standard << ", fine " << fine;
}

TEST(Import, SameInputGivesTheSameLevel) {
    platform::Image source = photoLike(160, 120, 3);
    level_import::ImportSettings one = quietSettings(), many = quietSettings();
    // The level must not depend on how many threads share the work.
    one.threads = 1;
    many.threads = 4;
    EXPECT_EQ(importOrFail(source, one), importOrFail(source, many));
}

// Line art: black lines enclose the regions, the reference gives their colours.
TEST(Import, LineArtRegionsAreTheAreasBetweenTheLinesInTheReferencesColours) {
    const Rgb yellow{240, 220, 40}, green{60, 170, 70}, blue{50, 80, 200};
    platform::Image art = filled(160, 160, {255, 255, 255});
    paint(art, {0, 0, 0}, disc(80, 80, 40, 43));
    // This line is not quite black and must still count as a line. With the ring it splits the
    // picture into three areas: left of the line, inside the ring, and the rest.
    paint(art, {10, 10, 10}, box(20, 0, 23, 160));
    platform::Image reference = filled(160, 160, blue);
    // The reference changes colour at x = 21 and at radius 42, inside the drawn lines, so each
    // area sees a single colour apart from the speck below.
    paint(reference, green, box(0, 0, 21, 160));
    paint(reference, yellow, disc(80, 80, 0, 42));
    // The reference need not be exact: a stray speck of another colour inside the circle.
    paint(reference, green, box(70, 70, 73, 73));

    coloring::LevelFileData level;
    level_import::ImportReport report;
    std::string error;
    level_import::ImportSettings s = quietSettings();
    s.lineWidth = 0;
    ASSERT_TRUE(level_import::importLineArt(art, reference, s, level, report, error)) << error;
    expectPlayable(level);
    ASSERT_EQ(level.regions.size(), 3u);
    // Black stands for no region here; none of the three reference colours is black, so a miss
    // fails the comparison.
    auto colorAt = [&](int px, int py) {
        int r = coloring::RegionIdAt(level, px, py);
        return r < 0 ? Rgb{0, 0, 0} : levelColor(level, level.regions[r].colorIndex);
    };
    EXPECT_EQ(colorAt(80, 80), yellow);
    EXPECT_EQ(colorAt(10, 80), green);
    EXPECT_EQ(colorAt(140, 10), blue);
    // Lines stay black.
    EXPECT_EQ(coloring::RegionIdAt(level, 21, 50), -1);
    // Row 38 lies 42 rows from the centre row 80, inside the ring of radius 40 to 43; 160 - 1 - 38
    // = 121 is that row counted from the opposite edge.
    EXPECT_EQ(coloring::RegionIdAt(level, 80, 160 - 1 - 38), -1);
}

}  // namespace
}  // namespace level_import_test
