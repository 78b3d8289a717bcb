/*
 * Swaps the mesh of a laid-out ten-digit string for the quads of the number labels. The
 * constructor fixes the string, and modifyMesh measures its glyphs, collects the labels' quads and
 * writes six vertices for each.
 */
#include "number_label_text.h"

#include <array>

namespace leveltool {

NumberLabelText::NumberLabelText() {
    text = kDigits;
    fontSize = 300;
    horizontalOverflow = engine::HorizontalOverflow::Overflow;
    verticalOverflow = engine::VerticalOverflow::Overflow;
}

void NumberLabelText::modifyMesh(std::vector<engine::UiVertex>& vertices) {
    constexpr std::size_t kPerGlyph = 6;  // vertices per character of the laid-out digits
    // The code below reads vertices 0 to 59, so a shorter mesh is left as it is.
    if (vertices.size() < 10 * kPerGlyph) return;
    // A copy is needed because colours and texture coordinates are still read from it after the
    // vertices are cleared.
    const std::vector<engine::UiVertex> glyphs = vertices;
    std::array<coloring::GlyphSize, 10> sizes;
    for (std::size_t d = 0; d < 10; ++d) {
        const engine::UiVertex* g = &glyphs[d * kPerGlyph];
        sizes[d] = coloring::glyphSizeOfQuad(g[0].position.x, g[0].position.y, g[1].position.x, g[2].position.y);
    }
    std::vector<coloring::DigitQuad> quads;
    for (const auto& label : labels) coloring::layoutNumberLabel(label, sizes, letterSpacing, padding, quads);

    vertices.clear();
    vertices.reserve(quads.size() * kPerGlyph);
    for (const auto& q : quads) {
        // The glyph's vertex order: (left, top), (right, top), (right, bottom), (right, bottom), (left, bottom), (left, top).
        const engine::Vec2 corners[kPerGlyph] = {{q.left, q.top},     {q.right, q.top},   {q.right, q.bottom},
                                                 {q.right, q.bottom}, {q.left, q.bottom}, {q.left, q.top}};
        // Digit 7, for example, takes its six source vertices from index 42 on.
        const engine::UiVertex* g = &glyphs[static_cast<std::size_t>(q.digit) * kPerGlyph];
        for (std::size_t i = 0; i < kPerGlyph; ++i) vertices.push_back({corners[i], g[i].color, g[i].uv});
    }
}

}  // namespace leveltool
