// Stained glass: a window of Voronoi cells with gently curved lead lines,
// coloured after a motif (a sun, a flower or waves) inside a frame. The fine
// kind has a few hundred cells.
#pragma once

#include <cstdint>

#include "layer_painter.h"

namespace gen_coloring {

void paintStainedGlass(LayerPainter& painter, uint64_t seed);
void paintFineStainedGlass(LayerPainter& painter, uint64_t seed);

}  // namespace gen_coloring
