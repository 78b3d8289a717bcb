/*
 * Turns a string into placed glyph quads in one pass of measuring and one of emitting. Glyph
 * advances and kerning are fetched once into a table parallel to the text, and breakLines works on
 * index ranges over that table. The resulting lines decide how many are shown, where the block
 * starts and whether everything fits. Without an output vector the work stops there, so callers
 * can measure alone. All arithmetic is in screen pixels with y up; sizes and positions are divided
 * by pixelsPerUnit on the way out.
 */
#include "engine/ui/text_layout.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kTolerance = 0.5f;  // pixels a block may exceed its rectangle and still count as fitting

struct Line {
    std::size_t begin = 0, end = 0;  // characters [begin, end), without the '\n'
    float width = 0;                 // pixels, trailing blanks left out
};

bool isBlank(char32_t c) { return c == U' ' || c == U'\t'; }

struct Measured {
    std::vector<GlyphInfo> glyphs;
    std::vector<float> kernBefore;  // kerning with the previous character of the same line
};

// The width is taken at the last non-blank character, so trailing blanks do not shift centred or
// right-aligned lines, while leading blanks still count. With advances of 10, "ab  " measures 20.
// Kerning at begin is skipped because the character before it is on another line.
float lineWidth(const std::u32string& text, const Measured& m, float scale, std::size_t begin, std::size_t end) {
    float pen = 0, inked = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (i > begin) pen += m.kernBefore[i] * scale;
        pen += m.glyphs[i].advance * scale;
        if (!isBlank(text[i])) inked = pen;
    }
    return inked;
}

// With advances of 10, no kerning and a limit of 35, "ab cd" reaches 30 after the blank; 'c' would
// make 40, so the line closes as [0, 3) with width 20 and the next starts at 'c'.
std::vector<Line> breakLines(const std::u32string& text, const Measured& m, float scale, bool wrap, float limit) {
    std::vector<Line> lines;
    std::size_t i = 0, n = text.size();
    auto close = [&](std::size_t begin, std::size_t end) {
        lines.push_back({begin, end, lineWidth(text, m, scale, begin, end)});
    };
    while (true) {
        std::size_t begin = i;
        std::size_t lastBlank = std::string::npos;
        float pen = 0;
        while (i < n && text[i] != U'\n') {
            float step = (i > begin ? m.kernBefore[i] * scale : 0.f) + m.glyphs[i].advance * scale;
            // The i > begin test gives every wrapped line at least one character, so the loop
            // advances even when the limit is zero. Blanks never cause a break; they hang past the
            // edge.
            if (wrap && i > begin && !isBlank(text[i]) && pen + step > limit + kTolerance) {
                // Break after the last blank of the line, or else before this character.
                std::size_t end = lastBlank != std::string::npos ? lastBlank + 1 : i;
                close(begin, end);
                // Goes back to the break, so characters already passed after the blank are
                // measured again from a pen of zero.
                i = begin = end;
                lastBlank = std::string::npos;
                pen = 0;
                continue;
            }
            if (isBlank(text[i])) lastBlank = i;
            pen += step;
            ++i;
        }
        // Also closes empty lines: "a\n" gives [0, 1) and [2, 2).
        close(begin, i);
        if (i >= n) break;
        ++i;  // past the '\n': a new paragraph (a trailing one leaves an empty last line)
    }
    return lines;
}

// Room is negative when a line is wider than the rectangle: -20 gives -10 when centred, so it
// sticks out equally on both sides.
float alignX(TextAnchor a, float room) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return room / 2;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return room;
        default: return 0;
    }
}

// How far the block's top lies below the rectangle's top, given the spare height.
float alignY(TextAnchor a, float room) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight: return room / 2;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight: return room;
        default: return 0;
    }
}

// The third and fourth vertices are exact copies, as are the first and sixth;
// UiDrawContext::compact relies on this to recognise a quad.
void emitGlyph(std::vector<UiVertex>& out, float left, float top, float right, float bottom, const Rect& uv,
               Color32 c) {
    const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    out.push_back({{left, top}, c, {u0, v1}});
    out.push_back({{right, top}, c, {u1, v1}});
    out.push_back({{right, bottom}, c, {u1, v0}});
    out.push_back({{right, bottom}, c, {u1, v0}});
    out.push_back({{left, bottom}, c, {u0, v0}});
    out.push_back({{left, top}, c, {u0, v1}});
}

}  // namespace

TextLayoutResult layoutText(const std::u32string& text, GlyphSource& source, const TextLayoutSettings& s,
                            std::vector<UiVertex>* out) {
    TextLayoutResult result;
    if (text.empty()) return result;
    const float P = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1.f;
    // Scales advances, kerning and line metrics but not bitmap sizes: at 0.5 an advance of 20
    // counts as 10.
    const float g = s.metricScale > 0 ? s.metricScale : 1.f;

    Measured m;
    m.glyphs.resize(text.size());
    m.kernBefore.assign(text.size(), 0.f);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A line break keeps a default, zero-advance entry, so indices into the table still match
        // the text.
        if (text[i] == U'\n') continue;
        m.glyphs[i] = source.glyph(text[i]);
        if (i > 0 && text[i - 1] != U'\n') m.kernBefore[i] = source.kerning(text[i - 1], text[i]);
    }

    const float limit = s.rect.width * P;
    const bool wrap = s.horizontalOverflow == HorizontalOverflow::Wrap;
    std::vector<Line> lines = breakLines(text, m, g, wrap, limit);

    const platform::FontMetrics fm = source.metrics();
    const float ascent = fm.ascent * g, descent = fm.descent * g;
    const float lineStep = fm.lineHeight * g * s.lineSpacing;
    auto blockHeight = [&](std::size_t k) { return k ? ascent + descent + lineStep * static_cast<float>(k - 1) : 0.f; };
    const float rectHeight = s.rect.height * P;

    std::size_t shown = lines.size();
    if (s.verticalOverflow == VerticalOverflow::Truncate)
        while (shown > 0 && blockHeight(shown) > rectHeight + kTolerance) --shown;

    float widest = 0;
    for (auto& l : lines) widest = std::max(widest, l.width);
    result.lines = static_cast<int>(lines.size());
    result.shownLines = static_cast<int>(shown);
    result.size = {widest / P, blockHeight(lines.size()) / P};
    // Judged on all lines, including truncated ones, and whatever the overflow modes are, so best
    // fit can compare sizes.
    result.fits = widest <= limit + kTolerance && blockHeight(lines.size()) <= rectHeight + kTolerance;
    if (!out) return result;

    // Pixel space with its origin at the local origin, y up.
    const float originX = s.rect.x * P;
    const float originTop = (s.rect.y + s.rect.height) * P;
    // Aligns the lines that remain after truncation. If the block overflows, the spare height is
    // negative, and a lower anchor pushes its top above the rectangle.
    const float blockTop = originTop - alignY(s.alignment, rectHeight - blockHeight(shown));
    out->reserve(out->size() + text.size() * 6);
    for (std::size_t li = 0; li < shown; ++li) {
        const Line& line = lines[li];
        const float baseline = std::round(blockTop - ascent - lineStep * static_cast<float>(li));
        const float x0 = originX + alignX(s.alignment, limit - line.width);
        float pen = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) pen += m.kernBefore[i] * g;
            const GlyphInfo& gi = m.glyphs[i];
            // Only the drawn position is rounded; the pen keeps its fraction so errors do not add
            // up. Advances of 10.4 from zero place glyphs at 0, 10, 21 and 31.
            const float left = std::round(x0 + pen) + static_cast<float>(gi.left);
            const float top = baseline + static_cast<float>(gi.top);
            emitGlyph(*out, left / P, top / P, (left + gi.width) / P, (top - gi.height) / P, gi.uv, s.color);
            pen += gi.advance * g;
        }
    }
    return result;
}

}  // namespace engine
