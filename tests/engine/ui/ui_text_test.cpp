// Text labels: the glyph mesh (six vertices per character in string order),
// line breaking, truncation, the nine alignments, best fit, Turkish letters
// and what the automation dump says.
#include <nlohmann/json.hpp>

#include "engine/ui/font_atlas.h"
#include "engine/ui/text.h"
#include "engine/ui_canvas_fixture.h"

namespace {

using engine::Text;
using engine::UiVertex;
using engine::Vec2;

// In the label's local units with y up, so top is larger than bottom for a glyph with ink.
struct GlyphQuad {
    float left, right, top, bottom;
};

// Checks the six-vertex order of glyph k and returns its rectangle.
GlyphQuad quadAt(const std::vector<UiVertex>& m, std::size_t k) {
    // The mesh must hold at least (k + 1) * 6 vertices. The rectangle is read from vertices 0, 1
    // and 2, and the loop below then checks that the remaining corners of the two triangles agree
    // with it.
    const UiVertex* v = &m[k * 6];
    GlyphQuad q{v[0].position.x, v[1].position.x, v[0].position.y, v[2].position.y};
    // (left, top), (right, top), (right, bottom), (right, bottom), (left, bottom), (left, top)
    const Vec2 expected[6] = {{q.left, q.top},     {q.right, q.top},   {q.right, q.bottom},
                              {q.right, q.bottom}, {q.left, q.bottom}, {q.left, q.top}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(v[i].position.x, expected[i].x) << "glyph " << k << " vertex " << i;
        EXPECT_FLOAT_EQ(v[i].position.y, expected[i].y) << "glyph " << k << " vertex " << i;
    }
    // UVs follow the same corners: u grows to the right, v (counted upwards) to the top.
    EXPECT_EQ(v[0].uv, v[5].uv);
    // Vertices 2 and 3 are the same corner, as are 5 and 0: the two triangles repeat the ends of
    // their shared diagonal.
    EXPECT_EQ(v[2].uv, v[3].uv);
    EXPECT_FLOAT_EQ(v[0].uv.x, v[4].uv.x);
    EXPECT_FLOAT_EQ(v[1].uv.x, v[2].uv.x);
    EXPECT_FLOAT_EQ(v[0].uv.y, v[1].uv.y);
    EXPECT_FLOAT_EQ(v[2].uv.y, v[4].uv.y);
    return q;
}

// Bounding box of the inked glyphs of a mesh (blank quads have no area).
struct Box {
    // Starts inside out so that the first inked quad sets all four sides. A mesh without ink
    // leaves it that way, with left greater than right.
    float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
};
Box inkBox(const std::vector<UiVertex>& m) {
    Box b;
    for (std::size_t k = 0; k < m.size() / 6; ++k) {
        GlyphQuad q{m[k * 6].position.x, m[k * 6 + 1].position.x, m[k * 6].position.y, m[k * 6 + 2].position.y};
        // A blank's quad has zero width but still a position, and counting it would stretch the
        // box to where nothing is drawn.
        if (q.right <= q.left) continue;
        b.left = std::min(b.left, q.left);
        b.right = std::max(b.right, q.right);
        b.top = std::max(b.top, q.top);
        b.bottom = std::min(b.bottom, q.bottom);
    }
    return b;
}

// Whether the atlas has ink (non-zero alpha) inside a glyph quad's UV rectangle.
bool inkUnder(const platform::Image& atlas, const UiVertex* quad) {
    // The end column and row are exclusive, so a blank's empty UV rectangle has no pixels to visit
    // and gives false.
    int x0 = static_cast<int>(quad[0].uv.x * atlas.width), x1 = static_cast<int>(quad[1].uv.x * atlas.width);
    int y0 = static_cast<int>((1 - quad[0].uv.y) * atlas.height),
        y1 = static_cast<int>((1 - quad[2].uv.y) * atlas.height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (atlas.pixel(x, y)[3] > 0) return true;
    return false;
}

class TextTest : public uigfx::CanvasTest {
protected:
    // Labels sit centred on the canvas with a central pivot, so a rectangle of width w runs from
    // -w / 2 to w / 2 in local units. The tests below use these edges as plain numbers, such as
    // 100 for a width of 200.
    Text& label(const std::string& s, int size, Vec2 rectSize, engine::TextAnchor a = engine::TextAnchor::UpperLeft) {
        if (!canvas_) canvas_ = &makeCanvas();
        auto& o = canvas_->createChild("Label" + std::to_string(count_++));
        o.rect().sizeDelta = rectSize;
        auto* t = o.addComponent<Text>();
        t->text = s;
        t->fontSize = size;
        t->alignment = a;
        return *t;
    }
    engine::Object* canvas_ = nullptr;
    int count_ = 0;
};

TEST_F(TextTest, MeshHasSixVerticesPerCharacterInStringOrderWithAdvancingGlyphs) {
    Text& t = label("0123456789", 40, {600, 100});
    const auto& m = t.mesh();
    // Indexing in the loop is valid only with 10 * 6 vertices, so a wrong count ends the test
    // here.
    ASSERT_EQ(m.size(), 60u);
    float previousLeft = -1e9f;
    for (std::size_t d = 0; d < 10; ++d) {
        GlyphQuad q = quadAt(m, d);
        EXPECT_GT(q.right, q.left);
        EXPECT_GT(q.top, q.bottom);
        EXPECT_GT(q.left, previousLeft) << "digit " << d;
        previousLeft = q.left;
        // The UVs of digit d point at that digit's ink in the atlas.
        EXPECT_TRUE(inkUnder(t.atlasTexture()->image(), &m[d * 6])) << "digit " << d;
    }
    // Blanks are there too, as empty quads, so indices still follow the string.
    Text& spaced = label("a b", 40, {600, 100});
    // Three characters give 18 vertices. The space is quad 1, with left equal to right, and 'b'
    // stays at index 2 as in the string.
    ASSERT_EQ(spaced.mesh().size(), 18u);
    GlyphQuad blank = quadAt(spaced.mesh(), 1);
    EXPECT_EQ(blank.left, blank.right);
}

TEST_F(TextTest, TurkishLettersHaveTheirOwnGlyphs) {
    Text& t = label("SŞIİGĞgğuüoöcçıi", 48, {1000, 100});
    const auto& m = t.mesh();
    // Quads are counted per decoded character: the string has 16 letters but more bytes than that
    // in UTF-8.
    ASSERT_EQ(m.size(), 16u * 6);
    auto q = [&](int k) { return quadAt(m, static_cast<std::size_t>(k)); };
    for (int k = 0; k < 16; ++k) EXPECT_GT(q(k).right, q(k).left) << "letter " << k;
    // Comparing tops and bottoms directly works because the letters share one line, and so one
    // baseline.
    EXPECT_LT(q(1).bottom, q(0).bottom) << "the cedilla of Ş hangs below S";
    EXPECT_GT(q(3).top, q(2).top) << "the dot of İ rises above I";
    EXPECT_GT(q(5).top, q(4).top) << "the breve of Ğ rises above G";
    EXPECT_GT(q(7).top, q(6).top) << "ğ is taller than g";
    EXPECT_GT(q(9).top, q(8).top) << "ü is taller than u";
    EXPECT_GT(q(15).top, q(14).top) << "i has a dot, ı has none";
}

TEST_F(TextTest, WrapsAtSpacesWithinTheWidthAndOverflowsWhenToldTo) {
    const std::string words = "one two three four five six seven";
    Text& wrapped = label(words, 40, {300, 1000});
    const engine::Rect rect = wrapped.object().localRect();
    EXPECT_GT(wrapped.lineCount(), 1);
    const auto& m = wrapped.mesh();
    ASSERT_EQ(m.size(), words.size() * 6);
    // The large start value makes the first letter open the first line without looking at words[k
    // - 1], which does not exist for k = 0.
    float lineTop = 1e9f;
    for (std::size_t k = 0; k < words.size(); ++k) {
        GlyphQuad g = quadAt(m, k);
        // Spaces are checked as well, so a blank at the end of a line may not stick out of the
        // rectangle either.
        EXPECT_LE(g.right, rect.x + rect.width + 1) << "character " << k;
        // A new line starts exactly at a word start.
        if (words[k] != ' ' && g.top < lineTop - 20) {
            // A drop of more than 20 units from the line's first letter counts as a new line.
            // Smaller differences are just letters of unequal height, such as 'o' after 't'.
            if (lineTop < 1e9f) {
                EXPECT_EQ(words[k - 1], ' ') << "line broke inside a word at " << k;
            }
            lineTop = g.top;
        }
    }
    Text& overflowing = label(words, 40, {300, 1000});
    overflowing.horizontalOverflow = engine::HorizontalOverflow::Overflow;
    EXPECT_EQ(overflowing.lineCount(), 1);
    // The ink really has to leave the rectangle; a single line that was merely cut at the edge
    // would fail here.
    EXPECT_GT(inkBox(overflowing.mesh()).right, rect.x + rect.width);
    EXPECT_GT(overflowing.preferredSize().x, 300);

    // A word longer than the line is cut between letters rather than spilling out.
    Text& longWord = label("abcdefghijklmnopqrstuvwxyz", 40, {200, 1000});
    EXPECT_GT(longWord.lineCount(), 1);
    // With no space to break at, only a cut inside the word keeps the ink within the right edge at
    // 100, give or take one unit.
    EXPECT_LE(inkBox(longWord.mesh()).right, 100 + 1);
}

TEST_F(TextTest, LinesBelowTheRectangleAreCutUnlessVerticalOverflow) {
    Text& t = label("a\nb\nc\nd", 40, {300, 110});
    int lines = t.lineCount();
    // lineCount() includes the lines that are cut, while the mesh holds only the shown ones. Line
    // breaks make no quads, unlike spaces, so the four letters give 4 * 6 vertices once nothing is
    // cut.
    EXPECT_EQ(lines, 4);
    std::size_t shown = t.mesh().size() / 6;
    EXPECT_GE(shown, 1u);
    EXPECT_LT(shown, 4u);
    EXPECT_GE(inkBox(t.mesh()).bottom, -55 - 1) << "nothing below the rectangle";
    t.verticalOverflow = engine::VerticalOverflow::Overflow;
    EXPECT_EQ(t.mesh().size(), 4u * 6);
    t.lineSpacing = 2;
    Box spaced = inkBox(t.mesh());
    t.lineSpacing = 1;
    // The block hangs from the top of the rectangle, so wider spacing pushes its last line down to
    // a smaller y.
    EXPECT_LT(spaced.bottom, inkBox(t.mesh()).bottom) << "line spacing stretches the block";
}

TEST_F(TextTest, NineAlignmentsMoveTheBlockByEqualSteps) {
    using A = engine::TextAnchor;
    // Ordered row by row, so the box for a row and column is box[row * 3 + col] in the loops
    // below.
    const A anchors[9] = {A::UpperLeft,   A::UpperCenter, A::UpperRight,  A::MiddleLeft, A::MiddleCenter,
                          A::MiddleRight, A::LowerLeft,   A::LowerCenter, A::LowerRight};
    Box box[9];
    for (int i = 0; i < 9; ++i) box[i] = inkBox(label("Hxg", 40, {400, 300}, anchors[i]).mesh());
    const float rectLeft = -200, rectRight = 200, rectTop = 150, rectBottom = -150;
    for (int row = 0; row < 3; ++row) {
        const Box& l = box[row * 3];
        const Box& c = box[row * 3 + 1];
        const Box& r = box[row * 3 + 2];
        // The slack covers the space a glyph's own bearing leaves between the pen and its ink.
        EXPECT_NEAR(l.left, rectLeft, 4);
        EXPECT_NEAR(r.right, rectRight, 4);
        // The centred text must lie halfway between the other two. The tolerance of just over one
        // unit leaves room for positions rounded to whole units.
        EXPECT_NEAR(c.left - l.left, r.left - c.left, 1.01f) << "row " << row;
        EXPECT_GT(c.left, l.left + 50);
    }
    for (int col = 0; col < 3; ++col) {
        const Box& u = box[col];
        const Box& m = box[3 + col];
        const Box& d = box[6 + col];
        EXPECT_LE(u.top, rectTop);
        // The ink starts a little under the rectangle's top, because a line is placed by its own
        // height and not by the ink of these letters.
        EXPECT_GT(u.top, rectTop - 20);
        EXPECT_GE(d.bottom, rectBottom);
        EXPECT_LT(d.bottom, rectBottom + 20);
        EXPECT_NEAR(u.top - m.top, m.top - d.top, 1.01f) << "column " << col;
        // Without a minimum step, three labels at the same height would pass the equal-step check
        // with 0 and 0.
        EXPECT_GT(u.top - m.top, 50);
    }
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    const std::string longText = "Best fit shrinks this sentence until all of it fits in the box";
    Text& t = label(longText, 40, {400, 120});
    t.bestFit = true;
    t.minSize = 8;
    t.maxSize = 80;
    int chosen = t.shownFontSize();
    EXPECT_LT(chosen, 80);
    EXPECT_GE(chosen, 8);
    // Truncation drops quads from the mesh, so a full count shows that every character was kept.
    EXPECT_EQ(t.mesh().size(), longText.size() * 6) << "nothing truncated";
    Box b = inkBox(t.mesh());
    EXPECT_LE(b.right, 200 + 1);
    EXPECT_GE(b.bottom, -60 - 1);
    // One size larger would not have fitted.
    Text& bigger = label(longText, chosen + 2, {400, 120});
    EXPECT_LT(bigger.mesh().size(), longText.size() * 6);

    Text& shortText = label("Hi", 40, {400, 120});
    shortText.bestFit = true;
    shortText.minSize = 8;
    shortText.maxSize = 60;
    // The box has room for more, so maxSize is the limit. The fontSize of 40 plays no part once
    // best fit is on.
    EXPECT_EQ(shortText.shownFontSize(), 60);
}

TEST_F(TextTest, ColourChangesTheVerticesAndTheDumpNamesTheText) {
    Text& t = label("Merhaba", 30, {400, 100});
    t.color = {1, 0, 0, 1};
    // Colour components from 0 to 1 become bytes from 0 to 255 in the vertices.
    EXPECT_EQ(t.mesh()[0].color, (engine::Color32{255, 0, 0, 255}));
    nlohmann::json facts;
    t.describe(facts);
    EXPECT_EQ(facts["text"], "Merhaba");
    EXPECT_EQ(facts["screenRect"].size(), 4u);
}

TEST_F(TextTest, EmptyOrUnsizedTextHasNoMesh) {
    // Three ways to have nothing to draw: no characters, only line breaks, which make no quads,
    // and a font size of 0. Each gives an empty mesh.
    EXPECT_TRUE(label("", 30, {100, 100}).mesh().empty());
    EXPECT_TRUE(label("\n\n", 30, {100, 100}).mesh().empty());
    EXPECT_TRUE(label("abc", 0, {100, 100}).mesh().empty());
}

}  // namespace
