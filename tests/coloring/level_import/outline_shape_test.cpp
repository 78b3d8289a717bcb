// Outlines that follow the picture rather than the pixel grid, and regions
// that stay one piece a finger can hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "import_fixture.h"
#include "outline_measures.h"

namespace level_import_test {
namespace {

constexpr Rgb kWhite{255, 255, 255}, kRed{220, 30, 30}, kBlue{30, 60, 210};

// Above this the outline follows the pixel grid clearly more than the
// picture's own edges do (a traced staircase gives 1.6 and more on the
// small discs and the wave).
constexpr double kMaxStaircase = 1.25;

// White with a blue area, imported with a two-colour palette so the
// outline lies exactly where the area's edge is.
platform::Image twoColours(int width, int height, const std::function<bool(int, int)>& inside) {
    platform::Image img = filled(width, height, kWhite);
    paint(img, kBlue, inside);
    return img;
}

coloring::LevelFileData importTwoColours(const platform::Image& img) {
    level_import::ImportSettings s = quietSettings();
    s.colors = 2;
    return importOrFail(img, s);
}

struct SmoothCase {
    const char* name;
    int width, height;
    std::function<bool(int, int)> inside;  // the second colour, rows from the top
};

class SmoothOutline : public testing::TestWithParam<SmoothCase> {};

TEST_P(SmoothOutline, FollowsTheEdgeInsteadOfThePixelGrid) {
    const SmoothCase& c = GetParam();
    platform::Image img = twoColours(c.width, c.height, c.inside);
    coloring::LevelFileData level = importTwoColours(img);
    expectPlayable(level);
    double measure = staircaseMeasure(level, img);
    RecordProperty("staircase", std::to_string(measure));
    EXPECT_LT(measure, kMaxStaircase) << "outline axis share " << outlineAxisShare(level) << ", picture's "
                                      << sourceAxisShare(img);
}

// Both sides use the one smoothed border: across it, along a line at right
// angles to the edge, the black gap is as wide as the outline (2 px, within
// a pixel either way), never missing and never wider.
struct EvenCase {
    const char* name;
    int width, height;
    std::function<bool(int, int)> inside;
    // The crossing lines: a point on the edge and its normal, for t in [0, 1).
    std::function<std::array<double, 4>(double)> normalAt;
};

class EvenOutline : public testing::TestWithParam<EvenCase> {};

TEST_P(EvenOutline, IsAsWideAsTheLineAllAlongTheSharedBorder) {
    const EvenCase& c = GetParam();
    coloring::LevelFileData level = importTwoColours(twoColours(c.width, c.height, c.inside));
    Raster raster = rasterize(level);
    for (int i = 0; i < 200; ++i) {
        auto [px, py, nx, ny] = c.normalAt(i / 200.0);  // rows from the top
        double black = 0;
        constexpr double kStep = 0.125;
        for (double t = -6; t <= 6; t += kStep) {
            int x = static_cast<int>(std::floor(px + t * nx)), row = static_cast<int>(std::floor(py + t * ny));
            black += raster.at(x, c.height - 1 - row) < 0 ? kStep : 0;
        }
        EXPECT_GE(black, 1.0) << "at " << px << "," << py;
        EXPECT_LE(black, 3.0) << "at " << px << "," << py;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Import, EvenOutline,
    testing::Values(
        EvenCase{"SlantedEdge", 240, 160,
                 [](int x, int y) { return y + 0.5 > 40 + std::tan(20 * M_PI / 180) * (x + 0.5); },
                 [](double t) {
                     double a = 20 * M_PI / 180, x = 12 + t * 216;
                     return std::array<double, 4>{x, 40 + std::tan(a) * x, -std::sin(a), std::cos(a)};
                 }},
        EvenCase{
            "Circle", 200, 200, disc(100, 100, 0, 60),
            [](double t) {
                double a = t * 2 * M_PI;
                return std::array<double, 4>{100 + 60 * std::cos(a), 100 + 60 * std::sin(a), std::cos(a), std::sin(a)};
            }}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Import, SmoothOutline,
    testing::Values(SmoothCase{"SlantedEdge", 240, 160,
                               [](int x, int y) { return y + 0.5 > 40 + std::tan(20 * M_PI / 180) * (x + 0.5); }},
                    SmoothCase{"Circle", 200, 200, disc(100, 100, 0, 60)},
                    SmoothCase{"SmallDiscs", 200, 200,
                               [](int x, int y) {
                                   for (int i = 0; i < 3; ++i)
                                       for (int j = 0; j < 3; ++j)
                                           if (std::hypot(x + 0.5 - (35 + 65 * i), y + 0.5 - (35 + 65 * j)) <
                                               7 + 3 * (i + j))
                                               return true;
                                   return false;
                               }},
                    SmoothCase{"Wave", 240, 160,
                               [](int x, int y) { return y + 0.5 > 80 + 30 * std::sin((x + 0.5) / 15); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Two blobs joined by a neck thinner than the outline: the outline would
// cut the region in two.
platform::Image dumbbell() {
    platform::Image img = filled(200, 120, kWhite);
    paint(img, kRed, disc(50, 60, 0, 28));
    paint(img, kRed, disc(150, 60, 0, 28));
    paint(img, kRed, box(50, 59, 150, 61));
    return img;
}

TEST(RegionPieces, ANeckThinnerThanTheOutlineKeepsTheRegionOnePiece) {
    level_import::ImportSettings s = quietSettings();
    s.colors = 2;
    s.lineWidth = 4;
    coloring::LevelFileData level = importOrFail(dumbbell(), s);
    expectPlayable(level);
    const int left = coloring::RegionIdAt(level, 50, 60), right = coloring::RegionIdAt(level, 150, 60);
    ASSERT_GE(left, 0);
    EXPECT_EQ(left, right) << "both blobs are one region";
    std::vector<Piece> pieces = visiblePieces(level);
    EXPECT_EQ(std::count_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.region == left; }), 1)
        << "the blobs are joined along the neck";
    EXPECT_EQ(pieces.size(), level.regions.size());
    // A tap anywhere on the neck colours the region (the game's rule: an
    // outline tap goes to the nearest region a few pixels away).
    auto regionAt = [&](int x, int y) { return coloring::FindRegionInFileOrder(level, x, y); };
    for (int x = 80; x <= 120; ++x)
        for (int y : {59, 60}) {
            const coloring::Region* r = coloring::FindNearestRegion(x, y, 2, regionAt);
            ASSERT_NE(r, nullptr) << x << "," << y;
            EXPECT_EQ(r->id, left) << x << "," << y;
        }
    Raster raster = rasterize(level);
    // Away from the neck the outline keeps its width.
    EXPECT_EQ(raster.at(50, 60 + 28 - 1), -1);
    EXPECT_EQ(raster.at(50, 60 + 28 - 2), -1);
    EXPECT_EQ(raster.at(50, 60 + 28 - 4), left);
}

// Two squares joined by a neck thinner than the outline: only the neck
// gets the thinner outline; the squares' corners keep the full width.
TEST(RegionPieces, OnlyTheNeckOfAPinchedRegionGetsTheThinOutline) {
    platform::Image img = filled(200, 120, kWhite);
    paint(img, kRed, box(20, 30, 80, 90));
    paint(img, kRed, box(120, 30, 180, 90));
    paint(img, kRed, box(80, 59, 120, 61));
    level_import::ImportSettings s = quietSettings();
    s.colors = 2;
    s.lineWidth = 4;
    coloring::LevelFileData level = importOrFail(img, s);
    const int left = coloring::RegionIdAt(level, 50, 60);
    ASSERT_GE(left, 0);
    ASSERT_EQ(left, coloring::RegionIdAt(level, 150, 60)) << "the squares are one region";
    Raster raster = rasterize(level);
    struct Corner {
        int x, y, inX, inY;  // the corner pixel and the way into its square
    };
    for (Corner c : {Corner{20, 30, 1, 1}, Corner{79, 30, -1, 1}, Corner{20, 89, 1, -1}, Corner{79, 89, -1, -1},
                     Corner{120, 30, 1, 1}, Corner{179, 30, -1, 1}, Corner{120, 89, 1, -1}, Corner{179, 89, -1, -1}}) {
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(raster.at(c.x + k * c.inX, c.y + k * c.inY), -1)
                << "corner " << c.x << "," << c.y << " step " << k;
        EXPECT_EQ(raster.at(c.x + 4 * c.inX, c.y + 4 * c.inY), left) << "corner " << c.x << "," << c.y;
    }
}

TEST(RegionPieces, PhotoRegionsAreOnePieceEach) {
    coloring::LevelFileData level = importOrFail(photoLike(320, 240), quietSettings());
    HitMeasures m = hitMeasures(level, 6);
    RecordProperty("piecesPerRegion", std::to_string(m.piecesPerRegion));
    RecordProperty("narrowShare", std::to_string(m.narrowShare));
    EXPECT_EQ(m.piecesPerRegion, 1.0);
}

struct TapWidthCase {
    const char* name;
    int stripe;       // width of a stripe of its own colour, in pixels
    double tapWidth;  // the setting
    bool kept;        // the stripe stays a region of its own
};

class TapWidth : public testing::TestWithParam<TapWidthCase> {};

TEST_P(TapWidth, DecidesWhichStripesStayRegions) {
    const TapWidthCase& c = GetParam();
    platform::Image img = filled(120, 80, kWhite);
    paint(img, kBlue, box(40, 0, 40 + c.stripe, 80));
    level_import::ImportSettings s = quietSettings();
    s.colors = 2;
    s.tapWidth = c.tapWidth;
    coloring::LevelFileData level = importOrFail(img, s);
    expectPlayable(level);
    EXPECT_EQ(level.regions.size(), c.kept ? 3u : 1u);
    if (!c.kept) return;
    // What the outline leaves of the stripe is about as wide as asked for.
    std::vector<Piece> pieces = visiblePieces(level);
    for (const Piece& p : pieces) EXPECT_GE(p.width, c.tapWidth - 1.0) << "region " << p.region;
}

INSTANTIATE_TEST_SUITE_P(Import, TapWidth,
                         testing::Values(TapWidthCase{"DefaultKeepsFivePixels", 5, 2.0, true},
                                         TapWidthCase{"DefaultMergesThreePixels", 3, 2.0, false},
                                         TapWidthCase{"WideFingerMergesEightPixels", 8, 10.0, false},
                                         TapWidthCase{"WideFingerKeepsFourteenPixels", 14, 10.0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace level_import_test
