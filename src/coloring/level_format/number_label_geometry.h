// Where the colour numbers of a picture go. Every colourable region
// (colour index >= 0) that is not coloured yet shows the number
// colorIndex + 1 centred on its label point (numberX, numberY), fitted with
// its padding into a square whose side is the region's numberSize clamped to
// [minNumberSize, maxNumberSize]; labels smaller than minSizeToShow (which
// follows the zoom) are left out. With everyColorFindable, a colour none of
// whose labels reaches minSizeToShow still shows the label of its largest
// unpainted region (the largest numberSize, the first in file order on a
// tie), so every colour still to paint can be found on the picture.
//
// The digits are glyphs of a text "0123456789" laid out once in a font; the
// caller measures them (glyphSizeOfQuad on a glyph's first three vertices)
// and moves each glyph's six vertices onto the quads returned here. The app's
// number labels and leveltool's renderer share this.
//
//   auto labels = numberLabels(data, isColored, {10, 100, minSizeToShow});
//   for (auto& label : labels) layoutNumberLabel(label, glyphs, spacing, padding, quads);
//
// Units are picture pixels (origin bottom-left, y up). Standard library only.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "coloring/level_format/level_file_data.h"
#include "coloring/level_format/picture_mesh_geometry.h"

namespace coloring {

struct NumberLabelSizes {
    float minNumberSize = 0;
    float maxNumberSize = 1e9f;
    float minSizeToShow = 0;
    bool everyColorFindable = false;
};

struct NumberLabel {
    std::int32_t regionId = 0;
    std::int32_t number = 0;  // colorIndex + 1
    float x = 0, y = 0;       // centre: the region's label point
    float size = 0;           // side of the square the padded label fits into
};

// The labels to draw, in file order.
std::vector<NumberLabel> numberLabels(const LevelFileData& data, const RegionColoredQuery& isColored,
                                      const NumberLabelSizes& sizes);

// The decimal digits of n, least significant first; {0} for 0, none when negative.
std::vector<int> getDigits(std::int32_t n);

// A digit glyph's size in glyph units.
struct GlyphSize {
    float width = 0, height = 0;
};
// The size of a glyph quad from its vertices 0 (left, top), 1 (right, top)
// and 2 (right, bottom), counting both edge pixels.
GlyphSize glyphSizeOfQuad(float x0, float y0, float x1, float y2);

// Where one digit glyph goes.
struct DigitQuad {
    int digit = 0;
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Appends the quads of one label's digits, most significant first: the row is
// centred on the label point horizontally and each digit vertically on its
// own height; letterSpacing and padding are in glyph units.
void layoutNumberLabel(const NumberLabel& label, const std::array<GlyphSize, 10>& glyphs, float letterSpacing,
                       float padding, std::vector<DigitQuad>& out);

}  // namespace coloring
