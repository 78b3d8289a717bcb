// Places: landscapes built from hills, mountains, sea, sun, clouds, trees and
// houses, laid out from the seed. The village is the detailed one: rows of
// houses, trees and flowers on terraced fields.
#pragma once

#include <cstdint>

#include "layer_painter.h"

namespace gen_coloring {

void paintCountryside(LayerPainter& painter, uint64_t seed);
void paintMountains(LayerPainter& painter, uint64_t seed);
void paintSeaside(LayerPainter& painter, uint64_t seed);
void paintVillage(LayerPainter& painter, uint64_t seed);

}  // namespace gen_coloring
