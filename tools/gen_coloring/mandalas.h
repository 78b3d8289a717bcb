// Mandalas: rings of petals, dots, arches, wedges and zigzags around a
// flower, n-fold symmetric, on a square with corner ornaments. The fine kind
// has more, narrower rings and a higher fold (several hundred areas).
#pragma once

#include <cstdint>

#include "layer_painter.h"

namespace gen_coloring {

void paintMandala(LayerPainter& painter, uint64_t seed);
void paintFineMandala(LayerPainter& painter, uint64_t seed);

}  // namespace gen_coloring
