// Repeat wrapping of texture coordinates. The render device clamps UVs to
// 0..1, so geometry whose UVs go beyond is cut along the integer UV lines
// into pieces that each lie inside one repeat cell, and every piece's UVs
// are shifted back into 0..1. The pieces cover exactly the original area.
//
//   std::vector<UvTile> tiles;
//   tileQuad({0, 0, 300, 100}, {0, 0, 3, 1}, tiles);   // three tiles, u 0..1 each
//   UiMesh wrapped;
//   if (wrapRepeat(mesh, wrapped)) draw(wrapped); else draw(mesh);
#pragma once
#include <vector>

#include "engine/math.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

// One piece of a tiled quad: where it lies and its UVs (within 0..1; a
// negative UV width or height mirrors the texture as the source rect did).
struct UvTile {
    Rect position;
    Rect uv;
};

// Most tiles a single quad is cut into; beyond that the UVs are scaled down
// so the quad shows at most this many repeats per axis.
inline constexpr int kMaxRepeatsPerAxis = 64;

// Cuts an axis-aligned quad whose UVs map linearly onto it.
void tileQuad(const Rect& position, const Rect& uv, std::vector<UvTile>& out);

// Cuts the triangles of `in` whose UVs leave a single repeat cell. Returns
// false (leaving `out` untouched) when every UV already lies within 0..1.
bool wrapRepeat(const UiMesh& in, UiMesh& out);

}  // namespace engine
