/*
 * Replaces the mesh of the laid-out digit string with the numbers of the unpainted regions. The
 * base class lays out the ten digits, and modifyMesh measures them, has each label from Labels()
 * split into digit quads and emits one copied glyph per quad. Changes to the level or the size
 * limit mark the graphic dirty so that the mesh is built again.
 */
#include "coloring/picture/color_numbers_text.h"

#include <array>

namespace coloring {

ColorNumbersText::ColorNumbersText() {
    text = kDigits;
    fontSize = kFontSize;
    // Overflow both ways keeps the digits from being wrapped or cut at the rectangle; modifyMesh
    // needs all ten glyphs.
    horizontalOverflow = engine::HorizontalOverflow::Overflow;
    verticalOverflow = engine::VerticalOverflow::Overflow;
}

void ColorNumbersText::visitFields(engine::FieldVisitor& v) {
    Text::visitFields(v);
    v.field("LetterSpacing", LetterSpacing);
    v.field("MaxNumberSize", MaxNumberSize);
    v.field("MinNumberSize", MinNumberSize);
    v.field("Padding", Padding);
    v.field("EveryColorFindable", EveryColorFindable);
}

void ColorNumbersText::LevelData(PictureSource source) {
    levelData_ = std::move(source);
    markDirty();
}

void ColorNumbersText::MinSizeToShow(float size) {
    minSizeToShow_ = size;
    markDirty();
}

std::vector<NumberLabel> ColorNumbersText::Labels() const {
    const LevelFileData* data = levelData_.data();
    if (!data) return {};
    return numberLabels(*data, levelData_.isColored,
                        {MinNumberSize, MaxNumberSize, minSizeToShow_, EveryColorFindable});
}

std::vector<int> ColorNumbersText::GetDigits(int number) { return getDigits(number); }

void ColorNumbersText::modifyMesh(std::vector<engine::UiVertex>& vertices) {
    constexpr std::size_t kPerGlyph = 6;  // vertices per character of the laid-out digits
    const LevelFileData* data = levelData_.data();
    if (!data || vertices.size() < 10 * kPerGlyph) return;
    // Copied because vertices is cleared and refilled below while the glyphs are still being read.
    const std::vector<engine::UiVertex> glyphs = vertices;
    std::array<GlyphSize, 10> sizes;
    for (std::size_t d = 0; d < 10; ++d) {
        // Vertex 0 gives left and top, vertex 1 the right edge and vertex 2 the bottom.
        const engine::UiVertex* g = &glyphs[d * kPerGlyph];
        sizes[d] = glyphSizeOfQuad(g[0].position.x, g[0].position.y, g[1].position.x, g[2].position.y);
    }
    std::vector<DigitQuad> quads;
    for (const NumberLabel& label : Labels()) layoutNumberLabel(label, sizes, LetterSpacing, Padding, quads);

    // With a level but no labels the mesh stays empty, so the plain digit string is not shown.
    vertices.clear();
    vertices.reserve(quads.size() * kPerGlyph);
    for (const DigitQuad& q : quads) {
        // The glyph's own vertex order: (left, top), (right, top), (right, bottom), (right, bottom), (left, bottom),
        // (left, top); colour and UVs come with the glyph.
        const engine::Vec2 corners[kPerGlyph] = {{q.left, q.top},     {q.right, q.top},   {q.right, q.bottom},
                                                 {q.right, q.bottom}, {q.left, q.bottom}, {q.left, q.top}};
        // The glyphs lie in digit order, so digit 7 takes its colour and UVs from vertices 42 to
        // 47.
        const engine::UiVertex* g = &glyphs[static_cast<std::size_t>(q.digit) * kPerGlyph];
        for (std::size_t i = 0; i < kPerGlyph; ++i) vertices.push_back({corners[i], g[i].color, g[i].uv});
    }
}

}  // namespace coloring
