// Geometric patterns: a honeycomb, fish scales, a patchwork quilt and packed
// circles, with colours and proportions from the seed. Fish scales is the
// detailed one (a few hundred curved scales).
#pragma once

#include <cstdint>

#include "layer_painter.h"

namespace gen_coloring {

void paintHexagons(LayerPainter& painter, uint64_t seed);
void paintFishScales(LayerPainter& painter, uint64_t seed);
void paintQuilt(LayerPainter& painter, uint64_t seed);
void paintCircles(LayerPainter& painter, uint64_t seed);

}  // namespace gen_coloring
