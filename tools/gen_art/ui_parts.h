// Glossy candy-style shapes shared by the buttons, arrows, icons and tiles.
#pragma once

#include <cairo.h>

#include "rgb.h"

namespace gen_art {

// A raised round button: darker rim below, gradient face, gloss on top.
// `glow` adds a bright halo around it (pressed / active state).
void round_button(cairo_t* cr, double cx, double cy, double r, const Rgb& colour, bool glow);

// A raised rounded rectangle (pill when r = h / 2).
void pill_button(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& colour);

// A rounded panel with a coloured border and a soft inner fill.
void panel(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& border, const Rgb& fill);

// Vertical gradient over the whole canvas area (x0, y0) .. (x1, y1).
void vertical_gradient(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& top, const Rgb& bottom);

}  // namespace gen_art
