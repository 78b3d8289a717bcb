// Text layout: places the glyphs of a text in a rectangle. Lines break at
// '\n' and, when wrapping, at spaces (a word longer than the line breaks
// between letters); each line is aligned on its own, the block as a whole.
// Glyph positions are rounded to whole screen pixels relative to the local
// origin so that text drawn at the canvas scale is crisp.
//
// The mesh has six vertices per character (line breaks excepted, blanks
// included as empty quads) in string order: (left, top), (right, top),
// (right, bottom), (right, bottom), (left, bottom), (left, top).
#pragma once
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui/ui_vertex.h"
#include "platform/devices/font_rasterizer.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

// One glyph of a font at one pixel size.
struct GlyphInfo {
    float advance = 0;          // pen advance, pixels
    int left = 0, top = 0;      // bitmap's left edge from the pen; its top edge above the baseline
    int width = 0, height = 0;  // bitmap size in pixels (0 for blanks)
    Rect uv;                    // where the bitmap is in the atlas, v up
};

// Where layout gets glyphs and font metrics from (a font atlas, or a fake in tests).
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual GlyphInfo glyph(char32_t codepoint) = 0;
    virtual float kerning(char32_t left, char32_t right) = 0;
    virtual platform::FontMetrics metrics() const = 0;
};

struct TextLayoutSettings {
    Rect rect;                // the label's rectangle, local canvas units
    float pixelsPerUnit = 1;  // screen pixels per canvas unit; glyph metrics are in pixels
    float metricScale = 1;    // measure another font size with these metrics (best fit)
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    float lineSpacing = 1;
    Color32 color;
};

struct TextLayoutResult {
    int lines = 0;       // after wrapping
    int shownLines = 0;  // not truncated
    Vec2 size;           // widest line and height of all lines, canvas units
    bool fits = true;    // every line within the width and all lines within the height
};

// Lays out `text`; with `out`, appends the glyph mesh (local canvas units).
TextLayoutResult layoutText(const std::u32string& text, GlyphSource& glyphs, const TextLayoutSettings& settings,
                            std::vector<UiVertex>* out);

}  // namespace engine
