// The number labels: digits moved from the laid-out "0123456789" onto each
// label, which labels are drawn, and how the picture area drives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "coloring/picture/color_numbers_text.h"
#include "coloring/picture/picture_area.h"
#include "coloring/picture/picture_scroll_area.h"
#include "coloring/picture_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_library.h"

namespace {

using coloring::ColorNumbersText;
using engine::UiVertex;

// Gives the tests the mesh callback.
class NumbersProbe : public ColorNumbersText {
public:
    using ColorNumbersText::modifyMesh;
};

// A stand-in for the laid-out digits: glyph d spans x 0..w-1 and y 0..h-1
// (so it measures w x h), its vertices carry u = d and v = the vertex number.
constexpr std::array<float, 10> kWidth = {10, 4, 10, 10, 10, 10, 10, 10, 10, 10};
constexpr std::array<float, 10> kHeight = {20, 20, 20, 20, 20, 20, 20, 18, 20, 20};
std::vector<UiVertex> digitGlyphs() {
    std::vector<UiVertex> v;
    for (int d = 0; d < 10; ++d) {
        const float r = kWidth[d] - 1, t = kHeight[d] - 1;
        const engine::Vec2 corners[6] = {{0, t}, {r, t}, {r, 0}, {r, 0}, {0, 0}, {0, t}};
        for (int i = 0; i < 6; ++i)
            v.push_back({corners[i], {static_cast<std::uint8_t>(d), 0, 0, 255}, {static_cast<float>(d), float(i)}});
    }
    return v;
}

struct Quad {
    int digit;
    float left, right, top, bottom;
};
// The quads of a label mesh, checking each keeps its glyph's vertex order, colour and UVs.
std::vector<Quad> quadsOf(const std::vector<UiVertex>& m) {
    std::vector<Quad> out;
    EXPECT_EQ(m.size() % 6, 0u);
    for (std::size_t k = 0; k + 6 <= m.size(); k += 6) {
        const UiVertex* g = &m[k];
        const Quad q{static_cast<int>(g[0].uv.x), g[0].position.x, g[1].position.x, g[0].position.y, g[2].position.y};
        const engine::Vec2 expected[6] = {{q.left, q.top},     {q.right, q.top},   {q.right, q.bottom},
                                          {q.right, q.bottom}, {q.left, q.bottom}, {q.left, q.top}};
        for (int i = 0; i < 6; ++i) {
            EXPECT_FLOAT_EQ(g[i].position.x, expected[i].x);
            EXPECT_FLOAT_EQ(g[i].position.y, expected[i].y);
            EXPECT_EQ(g[i].uv, (engine::Vec2{static_cast<float>(q.digit), float(i)}));
            EXPECT_EQ(g[i].color.r, q.digit);
        }
        out.push_back(q);
    }
    return out;
}

class ColorNumbersTextTest : public coloringtest::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        rt().addSystem(std::make_unique<engine::FontLibrary>(rt().backend().fonts.get(), rt().resources()));
        engine::Object& o = box(*canvas, "color_numbers_text", 0, 0, 200, 200, false);
        o.rect().pivot = {0, 0};
        numbers = o.addComponent<NumbersProbe>();
        numbers->MinNumberSize = 10;
        numbers->MaxNumberSize = 100;
        data->imageWidth = data->imageHeight = 200;
    }
    // A region whose id is its colour index (0 for those never coloured).
    static coloring::Region region(std::int32_t colorIndex, std::int32_t x, std::int32_t y, std::int32_t numberSize) {
        coloring::Region r = coloringtest::squareRegionWithId(std::max(colorIndex, 0), colorIndex, 0, 0, 4);
        r.numberX = x;
        r.numberY = y;
        r.numberSize = numberSize;
        return r;
    }
    std::vector<Quad> labels() {
        std::vector<UiVertex> v = digitGlyphs();
        numbers->modifyMesh(v);
        return quadsOf(v);
    }
    // The numbers drawn, in order, each as its digits.
    std::vector<int> digitsDrawn() {
        std::vector<int> out;
        for (const Quad& q : labels()) out.push_back(q.digit);
        return out;
    }

    NumbersProbe* numbers = nullptr;
};

// The quad of a lone "7" (10 x 18) centred on (50, 50) at the given scale.
Quad seven(float scale) { return {7, 50 - 5 * scale, 50 + 5 * scale, 50 + 9 * scale, 50 - 9 * scale}; }

TEST_F(ColorNumbersTextTest, DigitsAreFittedIntoTheLabelSquareAndCentred) {
    struct Case {
        const char* what;
        std::int32_t colorIndex, x, y, numberSize;
        float padding, spacing;
        std::vector<Quad> quads;
    };
    const Case cases[] = {
        // "7": 10 x 18 with padding 5 fits a 28 square: scale 1.
        {"one digit", 6, 50, 50, 28, 5, 2, {{7, 45, 55, 59, 41}}},
        // "12": 4 + 2 + 10 = 16 wide, 20 high; padded 26 x 30 into 60: scale 2.
        {"two digits", 11, 100, 80, 60, 5, 2, {{1, 84, 92, 100, 60}, {2, 96, 116, 100, 60}}},
        // "107": 4 + 10 + 10 + 2 x 2 = 28 wide; padded 38 x 30 into 19: scale 0.5; the 7 is shorter.
        {"three digits", 106, 30, 30, 19, 5, 2, {{1, 23, 25, 35, 25}, {0, 26, 31, 35, 25}, {7, 32, 37, 34.5f, 25.5f}}},
        // A lone "7" with padding 5 measures 20 x 28 padded; a size below the
        // minimum is raised to it (10), one above the maximum cut to it (100).
        {"raised to the minimum", 6, 50, 50, 4, 5, 0, {seven(10 / 28.f)}},
        {"cut to the maximum", 6, 50, 50, 280, 5, 0, {seven(100 / 28.f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data->regions = {region(c.colorIndex, c.x, c.y, c.numberSize)};
        numbers->Padding = c.padding;
        numbers->LetterSpacing = c.spacing;
        numbers->LevelData(source());
        const std::vector<Quad> got = labels();
        ASSERT_EQ(got.size(), c.quads.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].digit, c.quads[i].digit);
            EXPECT_FLOAT_EQ(got[i].left, c.quads[i].left);
            EXPECT_FLOAT_EQ(got[i].right, c.quads[i].right);
            EXPECT_FLOAT_EQ(got[i].top, c.quads[i].top);
            EXPECT_FLOAT_EQ(got[i].bottom, c.quads[i].bottom);
        }
    }
}

TEST_F(ColorNumbersTextTest, OnlyUnpaintedColourableRegionsLargeEnoughGetLabels) {
    // Colours 1..4 at sizes 4 (raised to 10), 30, 60 and 150 (cut to 100), and a region never coloured.
    data->regions = {region(0, 20, 20, 4), region(1, 60, 60, 30), region(2, 100, 100, 60), region(3, 140, 140, 150),
                     region(-1, 180, 180, 90)};
    numbers->LevelData(source());
    struct Case {
        float minSizeToShow;
        std::set<std::int32_t> painted;
        std::vector<int> digits;
    };
    const Case cases[] = {
        {0, {}, {1, 2, 3, 4}}, {10, {}, {1, 2, 3, 4}}, {10.5f, {}, {2, 3, 4}}, {60, {}, {3, 4}},
        {100, {}, {4}},        {101, {}, {}},          {0, {1, 3}, {1, 3}},    {0, {0, 1, 2, 3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minSizeToShow);
        colored = c.painted;
        numbers->MinSizeToShow(c.minSizeToShow);
        EXPECT_EQ(digitsDrawn(), c.digits);
    }
}

TEST_F(ColorNumbersTextTest, WithoutALevelTheDigitStringStays) {
    std::vector<UiVertex> v = digitGlyphs();
    numbers->modifyMesh(v);
    EXPECT_EQ(v.size(), 60u);
    EXPECT_EQ(v[6].uv.x, 1);

    // A level whose data is gone (evicted) draws the digit string too.
    data->regions = {region(0, 20, 20, 40)};
    numbers->LevelData(source());
    data.reset();
    v = digitGlyphs();
    numbers->modifyMesh(v);
    EXPECT_EQ(v.size(), 60u);

    // A font that laid out fewer than ten glyphs is left alone.
    v.resize(30);
    numbers->modifyMesh(v);
    EXPECT_EQ(v.size(), 30u);
}

TEST_F(ColorNumbersTextTest, TheRealDigitStringIsReadBack) {
    data->regions = {region(11, 100, 100, 50)};
    numbers->LevelData(source());
    std::vector<UiVertex> v = numbers->mesh();
    ASSERT_EQ(v.size(), 60u) << "the font laid out \"0123456789\"";
    const std::vector<UiVertex> glyphs = v;
    numbers->modifyMesh(v);
    ASSERT_EQ(v.size(), 12u);
    // Each digit keeps its glyph's UVs and the pair is centred on the label point within a 50 square.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(v[static_cast<std::size_t>(i)].uv, glyphs[6 + static_cast<std::size_t>(i)].uv);
        EXPECT_EQ(v[6 + static_cast<std::size_t>(i)].uv, glyphs[12 + static_cast<std::size_t>(i)].uv);
    }
    // No padding or spacing: the pair's row is centred on x 100, each digit on y 100, and the
    // longer side of the row is the label size.
    const float left = v[0].position.x, right = v[7].position.x;
    float height = 0;
    for (std::size_t k = 0; k < 12; k += 6) {
        EXPECT_NEAR((v[k].position.y + v[k + 2].position.y) / 2, 100, 1e-3);
        height = std::max(height, v[k].position.y - v[k + 2].position.y);
    }
    EXPECT_NEAR((left + right) / 2, 100, 1e-3);
    EXPECT_GT(right - left, 0.f);
    EXPECT_NEAR(std::max(right - left, height), 50, 1e-3);
}

}  // namespace

namespace {

// The picture area's label child: built after the picture, given the level
// and the zoom threshold, switched off by Clear.
class PictureAreaNumbersTest : public coloringtest::PictureTest {
protected:
    // A picture area on a 1000 x 1000 viewport at the canvas centre, not initialised yet.
    void makeArea() {
        engine::Object& viewport = box(*canvas, "picture_scroll_area", 0, 0, 1000, 1000);
        engine::Object& content = box(viewport, "content", 0, 0, 1000, 1000, false);
        scroll = viewport.addComponent<coloring::PictureScrollArea>();
        scroll->content = content.ref();
        area = canvas->createChild("picture_area").addComponent<coloring::PictureArea>();
        area->pictureScrollArea = scroll->ref<coloring::PictureScrollArea>();
    }
    coloring::PictureScrollArea* scroll = nullptr;
    coloring::PictureArea* area = nullptr;
};

TEST_F(PictureAreaNumbersTest, TheAreaDrivesItsLabels) {
    makeArea();
    area->digitSpacing = 3;
    area->numberPadding = 7;
    area->maxNumberSize = 80;
    area->minNumberSize = 12;
    frames(1);
    area->Initialize();

    ColorNumbersText* numbers = area->colorNumbersText();
    ASSERT_TRUE(numbers);
    engine::Object& o = numbers->object();
    EXPECT_EQ(o.name(), "color_numbers_text");
    EXPECT_EQ(o.parent(), area->pictureContainer());
    EXPECT_GT(o.siblingIndex(), area->pictureCreator()->object().siblingIndex());
    EXPECT_EQ(o.rect().pivot, (engine::Vec2{0, 0}));
    EXPECT_EQ(numbers->text, "0123456789");
    EXPECT_EQ(numbers->fontSize, 300);
    EXPECT_EQ(numbers->LetterSpacing, 3);
    EXPECT_EQ(numbers->Padding, 7);
    EXPECT_EQ(numbers->MaxNumberSize, 80);
    EXPECT_EQ(numbers->MinNumberSize, 12);
    EXPECT_FALSE(numbers->enabled());

    data->imageWidth = data->imageHeight = 2000;  // shown at half size: zoom 1 to 3
    data->colors = {{1, 0, 0, 1}};
    data->regions = {coloringtest::squareRegionWithId(0, 0, 0, 0, 10)};
    area->Setup(source());
    EXPECT_TRUE(numbers->enabled());
    EXPECT_EQ(numbers->LevelData().data(), data.get());
    EXPECT_EQ(numbers->MinSizeToShow(), area->MinSizeToShow());
    EXPECT_EQ(numbers->MinSizeToShow(), 80);  // zoomed out: the largest threshold

    scroll->SetCurrentZoom(scroll->MaxZoom());
    area->UpdateColorNumbersText();
    EXPECT_EQ(numbers->MinSizeToShow(), area->MinSizeToShow());
    EXPECT_LT(numbers->MinSizeToShow(), 80);

    area->Clear();
    EXPECT_FALSE(numbers->enabled());
    EXPECT_TRUE(numbers->LevelData().empty());
}

// With a legible size on the screen, the threshold is that size in picture
// pixels as the picture shows: through the canvas scale, the fit and the zoom.
TEST_F(PictureAreaNumbersTest, AnOnScreenThresholdIsConvertedThroughCanvasFitAndZoom) {
    makeArea();
    area->minNumberSize = 10;
    area->legibleNumberSize = 12;
    area->legibleNumberSizeZoomedIn = 6;
    frames(1);
    area->Initialize();
    ColorNumbersText* numbers = area->colorNumbersText();
    EXPECT_EQ(numbers->MinNumberSize, 0) << "no label is enlarged past its region";
    EXPECT_TRUE(numbers->EveryColorFindable);

    data->imageWidth = data->imageHeight = 2000;  // shown at 0.5: zoom 1 to 3
    data->colors = {{1, 0, 0, 1}};
    data->regions = {coloringtest::squareRegionWithId(0, 0, 0, 0, 10)};
    area->Setup(source());
    struct Case {
        const char* what;
        float canvasReferenceWidth, zoom, minSizeToShow;
    };
    const Case cases[] = {
        {"the fit at canvas scale 1: 12 px over 0.5 px a pixel", 1080, 1, 24},
        {"zoomed in all the way: 6 px over 1.5", 1080, 3, 4},
        {"half way: 9 px over 1", 1080, 2, 9},
        {"a screen half as wide: 12 px over 0.25", 2160, 1, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* canvasComponent = canvas->getComponent<engine::Canvas>();
        canvasComponent->referenceWidth = c.canvasReferenceWidth;
        canvasComponent->refresh();
        scroll->SetCurrentZoom(c.zoom);
        area->UpdateColorNumbersText();
        EXPECT_NEAR(area->ScreenPixelsPerPicturePixel(), 0.5f * c.zoom * 1080 / c.canvasReferenceWidth, 1e-5);
        EXPECT_NEAR(area->MinSizeToShow(), c.minSizeToShow, 1e-4);
        EXPECT_EQ(numbers->MinSizeToShow(), area->MinSizeToShow());
    }
}

}  // namespace
