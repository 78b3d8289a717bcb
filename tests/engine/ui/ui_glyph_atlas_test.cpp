// Glyphs: the rasterizer's bitmaps sit exactly where the font puts them, the
// atlas rasterises each glyph once per font and size, shares one texture
// between labels and keeps glyphs valid when it grows.
#include <string>

#include "engine/files.h"
#include "engine/ui/font_atlas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "engine/ui_canvas_fixture.h"

namespace {

using engine::FontAtlas;
using engine::FontLibrary;

// The tests share one canvas, made when the first label is asked for, so every label of a test
// lives in the same runtime and asks the same font library for its atlas. That is what lets a test
// compare atlas pointers and rasterizedCount() between labels.
class GlyphAtlasTest : public uigfx::CanvasTest {
protected:
    FontLibrary& fonts() { return *FontLibrary::of(rt()); }
    // Each call adds another child. The caller can still change fields on the returned component,
    // such as the overflow mode, before asking for mesh().
    engine::Text& label(const std::string& s, int size) {
        if (!canvas_) canvas_ = &makeCanvas();
        auto& o = canvas_->createChild("Label");
        o.rect().sizeDelta = {1000, 300};
        auto* t = o.addComponent<engine::Text>();
        t->text = s;
        t->fontSize = size;
        return *t;
    }
    engine::Object* canvas_ = nullptr;
};

TEST_F(GlyphAtlasTest, BitmapsAreTightAndPlacedOnTheBaseline) {
    // This test goes straight to the backend's rasterizer, past the atlas, so it opens its own
    // font and has to close it at the end.
    auto& r = *rt().backend().fonts;
    auto bytes = engine::files::readBytes(FontLibrary::kFallbackFontFile);
    ASSERT_TRUE(bytes);
    std::string error;
    platform::FontId font = r.openFont(*bytes, 40, error);
    ASSERT_NE(font, 0) << error;
    // The lambda uses EXPECT because a fatal ASSERT needs a function that returns void, and this
    // one returns the bitmap.
    auto glyph = [&](char32_t c) {
        platform::GlyphBitmap g;
        EXPECT_TRUE(r.glyph(font, c, g));
        return g;
    };
    // Tight: the first and last rows and columns have ink.
    for (char32_t c : {U'x', U'g', U'j', U'Ş', U'İ'}) {
        auto g = glyph(c);
        // Stops here on an empty bitmap: with a width of 0, the check of column g.width - 1 would
        // read before the start of a row.
        ASSERT_GT(g.width, 0);
        auto inkInRow = [&](int y) {
            for (int x = 0; x < g.width; ++x)
                if (g.alpha[y * g.width + x]) return true;
            return false;
        };
        auto inkInColumn = [&](int x) {
            for (int y = 0; y < g.height; ++y)
                if (g.alpha[y * g.width + x]) return true;
            return false;
        };
        EXPECT_TRUE(inkInRow(0) && inkInRow(g.height - 1) && inkInColumn(0) && inkInColumn(g.width - 1))
            << "U+" << std::hex << static_cast<int>(c);
    }
    auto x = glyph(U'x'), g = glyph(U'g'), j = glyph(U'j'), I = glyph(U'I'), dotted = glyph(U'İ');
    // bearingY is the height of the bitmap's top edge above the baseline, so bearingY - height is
    // where its bottom edge lies. A top of 22 with 22 rows gives 0, on the baseline; with 30 rows
    // it gives -8, below it.
    EXPECT_NEAR(x.bearingY - x.height, 0, 1) << "x sits on the baseline";
    EXPECT_LT(x.height, 40 * 0.7) << "x is no taller than the x-height";
    EXPECT_LT(g.bearingY - g.height, -4) << "g descends below the baseline";
    EXPECT_LT(j.bearingX, 0) << "DejaVu's j reaches left of the pen";
    EXPECT_NEAR(I.bearingY - I.height, 0, 1);
    EXPECT_GT(dotted.bearingY, I.bearingY + 3);
    EXPECT_EQ(dotted.bearingY - dotted.height, I.bearingY - I.height);
    // A blank is a success with no pixels, and its advance still moves the pen, so a failed lookup
    // and a space can be told apart.
    platform::GlyphBitmap space;
    EXPECT_TRUE(r.glyph(font, U' ', space));
    EXPECT_EQ(space.width, 0);
    EXPECT_GT(space.advance, 0);
    r.closeFont(font);
}

TEST_F(GlyphAtlasTest, SecondLayoutOfTheSameTextRasterisesNothing) {
    engine::Text& first = label("Şarkı söyle", 36);
    ASSERT_FALSE(first.mesh().empty());
    FontAtlas* atlas = first.atlas();
    ASSERT_NE(atlas, nullptr);
    const int afterFirst = atlas->rasterizedCount();
    // The string has 10 different letters and one space, none repeated, which makes 11.
    EXPECT_EQ(afterFirst, 11) << "one per distinct character, blank included";

    engine::Text& second = label("Şarkı söyle", 36);
    second.object().rect().sizeDelta = {700, 200};  // a different layout, same glyphs
    ASSERT_FALSE(second.mesh().empty());
    // Resizing the first label and asking for its mesh again covers a repeated layout of the same
    // component, besides the second label's own layout.
    first.object().rect().sizeDelta = {500, 300};
    first.mesh();
    EXPECT_EQ(second.atlas(), atlas) << "one atlas per font and size";
    EXPECT_EQ(second.atlasTexture(), first.atlasTexture());
    EXPECT_EQ(atlas->rasterizedCount(), afterFirst);

    // Five of the six characters are in the atlas already, so the count goes from 11 to 12.
    label("Şarkı!", 36).mesh();
    EXPECT_EQ(atlas->rasterizedCount(), afterFirst + 1) << "only the new '!'";
    label("Şarkı", 48).mesh();
    EXPECT_NE(fonts().atlas(engine::Text::kDefaultFont, 48).get(), atlas) << "another size, another atlas";
}

TEST_F(GlyphAtlasTest, GrowingKeepsEveryGlyphAndItsUvs) {
    std::string all;
    // From '!' (33) to '~' (126) is 94 characters. The space is left out because the loop below
    // expects ink under every quad.
    for (char c = '!'; c <= '~'; ++c) all += c;
    engine::Text& t = label(all, 120);
    // Keeps all the glyphs on one line. Wrapped at this size, lines below the 300-unit rectangle
    // would be cut, and the mesh would have fewer than the 94 quads indexed below.
    t.horizontalOverflow = engine::HorizontalOverflow::Overflow;
    const auto& m = t.mesh();
    FontAtlas* atlas = t.atlas();
    EXPECT_GT(atlas->version(), 0) << "94 glyphs at 120 px do not fit the first atlas";
    EXPECT_GT(atlas->width() * atlas->height(), FontAtlas::kInitialSize * FontAtlas::kInitialSize);
    EXPECT_EQ(atlas->rasterizedCount(), static_cast<int>(all.size()));
    const platform::Image& image = t.atlasTexture()->image();
    ASSERT_EQ(image.width, atlas->width());
    // Every glyph's UV rectangle has ink, so none points at stale space.
    for (std::size_t k = 0; k < all.size(); ++k) {
        // Vertices 0, 1 and 2 are the top-left, top-right and bottom-right corners. v counts
        // upwards while image rows count downwards, hence 1 - v: in an image 1024 rows high, v =
        // 0.75 is row 256.
        const engine::UiVertex* q = &m[k * 6];
        int x0 = static_cast<int>(q[0].uv.x * image.width), x1 = static_cast<int>(q[1].uv.x * image.width);
        int y0 = static_cast<int>((1 - q[0].uv.y) * image.height),
            y1 = static_cast<int>((1 - q[2].uv.y) * image.height);
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) ink += image.pixel(x, y)[3] > 0;
        EXPECT_GT(ink, 0) << "glyph '" << all[k] << "'";
    }
    // A label laid out before the growth is laid out again with the new UVs.
    engine::Text& early = label("AB", 96);
    // A copy, not a reference, since the label's mesh is built again after the growth and the old
    // vertices are needed for the comparison.
    auto before = early.mesh();
    FontAtlas* atlas96 = early.atlas();
    int version = atlas96->version();
    // Another label of the same font and size fills the shared atlas until it grows. The early
    // label is not touched itself, so its next mesh() has to notice the new version.
    label(all, 96).mesh();
    ASSERT_NE(atlas96->version(), version);
    EXPECT_NE(early.mesh()[2].uv, before[2].uv) << "bottom-right UV of the first glyph moves";
    EXPECT_EQ(early.mesh()[0].position, before[0].position);
}

TEST_F(GlyphAtlasTest, MissingFontFallsBackToDejaVu) {
    auto atlas = fonts().atlas("Fonts/DoesNotExist", 30);
    // An unknown font name still gives a usable atlas, not null, so a label with a bad font path
    // keeps showing text.
    ASSERT_NE(atlas, nullptr);
    EXPECT_GT(atlas->glyph(U'A').width, 0);
}

TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
    // Each malformed byte becomes one U+FFFD: two for the overlong pair, three for the surrogate.
    // A valid byte after a bad one is kept. Some inputs are split into two literals because a hex
    // escape would otherwise take the following 'a' or 'b' as another digit.
    struct Case {
        std::string in;
        std::u32string out;
    } cases[] = {
        {"abc", U"abc"},
        {"\xC5\x9F\xC4\x9F", U"şğ"},              // two-byte letters
        {"\xE2\x82\xAC", U"€"},                   // three bytes
        {"\xF0\x9F\x8E\xB5", U"\U0001F3B5"},      // four bytes
        {"a\xC5", U"a\uFFFD"},                    // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xFF"
         "b",
         U"\uFFFDb"},
        {"\xC5"
         "a",
         U"\uFFFDa"},  // lead byte without its continuation
    };
    for (auto& c : cases) EXPECT_EQ(engine::decodeUtf8(c.in), c.out) << c.in;
}

}  // namespace
