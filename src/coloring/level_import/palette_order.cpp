/*
 * Orders the palette greedily: it starts from the colour with the largest area, then keeps
 * appending the unplaced colour farthest by CIEDE2000 from the last one. Both inputs are indexed
 * by the same old position.
 */
#include "coloring/level_import/palette_order.h"

namespace level_import {

std::vector<int> paletteOrder(const std::vector<Lab>& colors, const std::vector<std::int64_t>& area) {
    std::vector<int> order;
    std::vector<char> placed(colors.size(), 0);
    int first = -1;
    for (std::size_t i = 0; i < colors.size(); ++i)
        if (area[i] > 0 && (first < 0 || area[i] > area[first])) first = static_cast<int>(i);
    if (first < 0) return order;
    order.push_back(first);
    placed[first] = 1;
    for (;;) {
        int best = -1;
        // Starts below 0 so that a colour identical to the last one, at distance 0, is still
        // placed.
        double bestDistance = -1;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            if (placed[i] || area[i] <= 0) continue;
            double d = ciede2000(colors[order.back()], colors[i]);
            if (d > bestDistance) {
                bestDistance = d;
                best = static_cast<int>(i);
            }
        }
        if (best < 0) return order;
        order.push_back(best);
        placed[best] = 1;
    }
}

}  // namespace level_import
