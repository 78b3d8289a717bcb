/*
 * Picks which regions get a number, then turns each number into digit rectangles. numberLabels
 * makes one pass over the regions, collecting labels that are big enough and, if asked, a fallback
 * per colour, and merges the two lists. layoutNumberLabel then takes one label at a time and
 * scales its row of digits to the label's size. Sizes are clamped in one helper, so the visibility
 * test and the drawn size agree.
 */
#include "coloring/level_format/number_label_geometry.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace coloring {

namespace {

// With limits 10 and 100, a numberSize of 4 gives 10 and 250 gives 100.
float clampedSize(const Region& region, const NumberLabelSizes& sizes) {
    // The minimum is tested first, so it wins when it is above the maximum.
    float size = static_cast<float>(region.numberSize);
    if (size < sizes.minNumberSize) size = sizes.minNumberSize;
    else if (size > sizes.maxNumberSize) size = sizes.maxNumberSize;
    return size;
}

}  // namespace

std::vector<NumberLabel> numberLabels(const LevelFileData& data, const RegionColoredQuery& isColored,
                                      const NumberLabelSizes& sizes) {
    // Per colour: whether one of its labels shows, and its largest unpainted region.
    struct ColorState {
        bool shown = false;
        const Region* largest = nullptr;
    };
    // Left empty when fallbacks are off, so the range check in the loop skips the bookkeeping. The
    // same check covers a colour index beyond the palette.
    std::vector<ColorState> colors(sizes.everyColorFindable ? data.colors.size() : 0);
    std::vector<const Region*> shown;
    for (const Region& region : data.regions) {
        if (region.colorIndex < 0 || (isColored && isColored(region.id))) continue;
        const bool big = clampedSize(region, sizes) >= sizes.minSizeToShow;
        if (big) shown.push_back(&region);
        const auto c = static_cast<std::size_t>(region.colorIndex);
        if (c >= colors.size()) continue;
        colors[c].shown = colors[c].shown || big;
        // Compares unclamped sizes, so 5 beats 3 even if both clamp to 10. The strict comparison
        // keeps the earlier region on a tie.
        if (!colors[c].largest || region.numberSize > colors[c].largest->numberSize) colors[c].largest = &region;
    }

    // The fallback labels join in file order (the regions lie in one vector, in that order).
    std::vector<const Region*> fallback;
    // A colour with a visible label adds nothing here, so no region appears in both lists.
    for (const ColorState& c : colors)
        if (!c.shown && c.largest) fallback.push_back(c.largest);
    std::vector<const Region*> drawn;
    drawn.reserve(shown.size() + fallback.size());
    // Collected in colour order, so it must be sorted before the merge, which needs both inputs
    // ordered by address; shown already is.
    std::sort(fallback.begin(), fallback.end(), std::less<const Region*>());
    std::merge(shown.begin(), shown.end(), fallback.begin(), fallback.end(), std::back_inserter(drawn),
               std::less<const Region*>());

    std::vector<NumberLabel> labels;
    labels.reserve(drawn.size());
    for (const Region* region : drawn)
        labels.push_back({region->id, region->colorIndex + 1, static_cast<float>(region->numberX),
                          static_cast<float>(region->numberY), clampedSize(*region, sizes)});
    return labels;
}

std::vector<int> getDigits(std::int32_t n) {
    std::vector<int> digits;
    if (n < 0) return digits;
    // The loop body runs at least once so that 0 yields one digit. 120 gives 0, 2, 1.
    do {
        digits.push_back(n % 10);
        n /= 10;
    } while (n > 0);
    return digits;
}

GlyphSize glyphSizeOfQuad(float x0, float y0, float x1, float y2) {
    // Edges at 0 and 9 give 10; abs makes the direction of the axes irrelevant.
    return {std::abs(x0 - x1) + 1, std::abs(y0 - y2) + 1};
}

// Worked example: two 10 x 16 glyphs, spacing 2 and padding 4 give a total width of 22 and a side
// of max(30, 24) = 30. A label size of 60 makes the scale 2, so the digits span x - 22 to x - 2
// and x + 2 to x + 22.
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
    // Written as a negation so that NaN is turned away along with 0 and negative sides before the
    // division.
    if (!(side > 0)) return;
    const float scale = label.size / side;
    float pen = label.x - (totalWidth + 2 * padding) * scale / 2 + padding * scale;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const GlyphSize& g = glyphs[*it];
        const float halfWidth = g.width * scale / 2, halfHeight = g.height * scale / 2;
        const float right = pen + 2 * halfWidth;
        out.push_back({*it, pen, right, label.y + halfHeight, label.y - halfHeight});
        pen = right + letterSpacing * scale;
    }
}

}  // namespace coloring
