// The white symbols on icon buttons and arrows, with an ink outline.
#pragma once

#include <cairo.h>

#include "rgb.h"

namespace gen_art {

enum class Glyph {
    ArrowUp,
    ArrowDown,
    ArrowLeft,
    ArrowRight,
    Back,
    Settings,
    Home,
    Share,
    MusicOn,
    MusicOff,
    LongSoundOn,
    LongSoundOff,
    Close,
    Play,
    Star,
    Grid,
    Lock,
};

// Draws the glyph centred at (cx, cy) fitting a square of side `size`.
void draw_glyph(cairo_t* cr, Glyph glyph, double cx, double cy, double size, const Rgb& fill = hex(0xffffff));

}  // namespace gen_art
