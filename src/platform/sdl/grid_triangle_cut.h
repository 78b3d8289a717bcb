// Cuts triangles along the lines of a fixed grid of square cells, for a
// rasteriser that draws only small triangles right (SDL's software renderer
// with textures). The pieces of a triangle are the parts of it in each cell
// that meets the view.
//
// Two triangles that share an edge come out with the same corners on it, bit
// for bit: a corner on an edge is computed from that edge's two ends, taken
// in a fixed order, and the grid line alone, so the pieces meet without
// T-junctions (which a rasteriser that rounds corners to whole pixels turns
// into gaps). The view only decides which pieces are kept, never where their
// corners lie, so a part of the frame drawn alone gets the pieces of the whole
// frame there.
//
//   std::vector<Vertex> pieces;                          // triples
//   cutOnGrid(a, b, c, 256, {0, 0, 1080, 1920}, pieces);
#pragma once
#include <vector>

#include "platform/devices/render_device.h"

namespace platform {

// Frame pixels that a draw can reach.
struct PixelView {
    float minX, minY, maxX, maxY;
};

// Appends the pieces of triangle (a, b, c), as triples, in cells of `cell`
// pixels whose lines lie at whole multiples of it. Colours and texture
// coordinates are interpolated across the triangle. A triangle within one
// cell comes out as it is; one with a corner that is not a finite number, or
// of no area, draws nothing and gives no piece.
void cutOnGrid(const Vertex& a, const Vertex& b, const Vertex& c, float cell, const PixelView& view,
               std::vector<Vertex>& out);

}  // namespace platform
