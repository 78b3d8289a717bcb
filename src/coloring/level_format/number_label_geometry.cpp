/*
 * Chooses which regions show a number and places the digits of each one. numberLabels filters the
 * regions and settles a label's size; layoutNumberLabel then scales the glyph row to that size and
 * appends one quad per digit, so several labels can share one output vector.
 */
#include "coloring/level_format/number_label_geometry.h"

#include <algorithm>
#include <cmath>

namespace coloring {

std::vector<NumberLabel> numberLabels(const LevelFileData& data, const RegionColoredQuery& isColored,
                                      const NumberLabelSizes& sizes) {
    std::vector<NumberLabel> labels;
    for (const Region& region : data.regions) {
        if (region.colorIndex < 0 || (isColored && isColored(region.id))) continue;
        // The minimum is tested first, so it wins when it is above the maximum.
        float size = static_cast<float>(region.numberSize);
        if (size < sizes.minNumberSize) size = sizes.minNumberSize;
        else if (size > sizes.maxNumberSize) size = sizes.maxNumberSize;
        // The clamped size is tested, so a minimum can make a small label visible: numberSize 6
        // with minimum 10 passes a limit of 8.
        if (size < sizes.minSizeToShow) continue;
        labels.push_back({region.id, region.colorIndex + 1, static_cast<float>(region.numberX),
                          static_cast<float>(region.numberY), size});
    }
    return labels;
}

std::vector<int> getDigits(std::int32_t n) {
    std::vector<int> digits;
    if (n < 0) return digits;
    // The body runs before the test so that 0 still yields one digit.
    do {
        digits.push_back(n % 10);
        n /= 10;
    } while (n > 0);
    return digits;
}

GlyphSize glyphSizeOfQuad(float x0, float y0, float x1, float y2) {
    // Edges at 3 and 12 give 10, as both edge pixels count.
    return {std::abs(x0 - x1) + 1, std::abs(y0 - y2) + 1};
}

void layoutNumberLabel(const NumberLabel& label, const std::array<GlyphSize, 10>& glyphs, float letterSpacing,
                       float padding, std::vector<DigitQuad>& out) {
    const std::vector<int> digits = getDigits(label.number);
    if (digits.empty()) return;
    float totalWidth = 0, height = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const GlyphSize& g = glyphs[digits[i]];
        totalWidth += g.width + (i > 0 ? letterSpacing : 0);
        height = std::max(height, g.height);
    }
    const float side = std::max(totalWidth + 2 * padding, height + 2 * padding);
    if (!(side > 0)) return;
    const float scale = label.size / side;
    // With two glyphs 10 wide and 20 high, spacing 2 and padding 4, the row is 22 and the side
    // max(30, 28) = 30. A label of size 60 gets scale 2, so the pen starts at x - 22 and the
    // digits cover x - 22 to x - 2 and x + 2 to x + 22.
    float pen = label.x - (totalWidth + 2 * padding) * scale / 2 + padding * scale;
    // getDigits puts the units first, so the digits are read backwards to run left to right.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const GlyphSize& g = glyphs[*it];
        const float halfWidth = g.width * scale / 2, halfHeight = g.height * scale / 2;
        const float right = pen + 2 * halfWidth;
        out.push_back({*it, pen, right, label.y + halfHeight, label.y - halfHeight});
        pen = right + letterSpacing * scale;
    }
}

}  // namespace coloring
