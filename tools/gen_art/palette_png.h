// Compact PNG encoding of a drawn picture: the colours are reduced to a palette of
// at most 256 entries with alpha (libimagequant), and the indexed image is written
// with libpng at its highest compression. Flat cartoon art keeps its look at about
// a third of the full-colour size; a picture that the palette cannot hold within
// the quality floor is written in full colour instead.
#pragma once

#include <string>

#include "canvas.h"

namespace gen_art {

// Quality floor and target on libimagequant's 0-100 scale.
constexpr int kPaletteMinQuality = 80;
constexpr int kPaletteTargetQuality = 98;

// PNG file bytes of the canvas: indexed when the palette reaches the floor, else
// what Canvas::png() writes.
std::string palette_png(const Canvas& canvas);

}  // namespace gen_art
