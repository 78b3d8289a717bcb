// FontRasterizer: turns a font file and a pixel size into glyph bitmaps.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct GlyphBitmap {
    int width = 0, height = 0;        // bitmap size in pixels
    int bearingX = 0;                 // from the pen position to the bitmap's left edge
    int bearingY = 0;                 // from the baseline up to the bitmap's top edge
    float advance = 0;                // pen advance
    std::vector<std::uint8_t> alpha;  // width * height coverage values
};

struct FontMetrics {
    int ascent = 0, descent = 0, lineHeight = 0;
};

using FontId = int;  // 0 = none

class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    virtual FontId openFont(const std::vector<std::uint8_t>& fileBytes, int pixelSize, std::string& error) = 0;
    virtual void closeFont(FontId font) = 0;
    virtual FontMetrics metrics(FontId font) const = 0;
    virtual bool glyph(FontId font, char32_t codepoint, GlyphBitmap& out) = 0;
    virtual int kerning(FontId font, char32_t left, char32_t right) const = 0;
};

}  // namespace platform
