// The painters behind the generator table: each draws one kind of picture
// through a LayerPainter, all its variation taken from the seed.
#pragma once

#include <cstdint>

#include "layer_painter.h"

namespace gen_coloring {

// Mandalas: rings of petals, dots, arches, wedges and zigzags around a
// flower, n-fold symmetric, on a square with corner ornaments. The fine kind
// has more, narrower rings and a higher fold (several hundred areas).
void paintMandala(LayerPainter& painter, uint64_t seed);
void paintFineMandala(LayerPainter& painter, uint64_t seed);

// Stained glass: a window of Voronoi cells with gently curved lead lines,
// coloured after a motif (a sun, a flower or waves) inside a frame. The fine
// kind has a few hundred cells.
void paintStainedGlass(LayerPainter& painter, uint64_t seed);
void paintFineStainedGlass(LayerPainter& painter, uint64_t seed);

// Places: landscapes built from hills, mountains, sea, sun, clouds, trees and
// houses, laid out from the seed. The village is the detailed one: rows of
// houses, trees and flowers on terraced fields.
void paintCountryside(LayerPainter& painter, uint64_t seed);
void paintMountains(LayerPainter& painter, uint64_t seed);
void paintSeaside(LayerPainter& painter, uint64_t seed);
void paintVillage(LayerPainter& painter, uint64_t seed);

// Geometric patterns: a honeycomb, fish scales, a patchwork quilt and packed
// circles. Fish scales is the detailed one (a few hundred curved scales).
void paintHexagons(LayerPainter& painter, uint64_t seed);
void paintFishScales(LayerPainter& painter, uint64_t seed);
void paintQuilt(LayerPainter& painter, uint64_t seed);
void paintCircles(LayerPainter& painter, uint64_t seed);

}  // namespace gen_coloring
