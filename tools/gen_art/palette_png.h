// Compact PNG encoding of a drawn picture: the colours are reduced to a palette of
// at most 256 entries with alpha (libimagequant), and the indexed image is written
// as a PNG written by libpng at zlib's strongest level. Flat cartoon art keeps its look at about
// a third of the full-colour size; a picture that the palette cannot hold within
// its quality floor is written in full colour instead.
#pragma once

#include <string>

#include "art_canvas.h"

namespace gen_art {

// How a picture is reduced to its palette. Quality is on libimagequant's 0-100 scale:
// below `minQuality` the picture is written in full colour; `dithering` is 0..1.
struct PaletteSettings {
    int maxColours;
    float dithering;
    int minQuality;
    int targetQuality;
};

// App art (backgrounds, buttons, popups): every colour the picture needs, lightly dithered.
inline constexpr PaletteSettings kAppArtPalette{256, 0.5f, 80, 98};
// Character pictures are most of the content's size, and in them the palette's size is what
// costs: their soft shading needs many entries, the outlines and flat fills few. 92 colours
// with light dithering keep the shading smooth at the size the play screen shows them
// (760 px) in files a third smaller than with 256; only the darkest radial gradients show
// faint steps, close up. Fewer colours, or no dithering, make those steps plain to see.
inline constexpr PaletteSettings kCharacterPalette{92, 0.2f, 40, 98};

// PNG file bytes of the canvas: indexed when the palette reaches the floor, else
// what Canvas::png() writes.
std::string palette_png(const Canvas& canvas, const PaletteSettings& settings = kAppArtPalette);

}  // namespace gen_art
