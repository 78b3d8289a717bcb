// Colours as floating-point RGBA in 0..1, plus the few operations the
// painters need (mixing, lightening, darkening, hue-based palettes).
#pragma once

#include <cairo.h>

namespace gen_art {

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB literal to colour.
constexpr Rgb hex(unsigned v, double a = 1.0) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0, a};
}

Rgb mix(const Rgb& x, const Rgb& y, double t);
Rgb lighten(const Rgb& c, double t);  // towards white
Rgb darken(const Rgb& c, double t);   // towards black
Rgb with_alpha(const Rgb& c, double a);
// Hue in degrees, saturation and value in 0..1.
Rgb hsv(double h, double s, double v);

void set_source(cairo_t* cr, const Rgb& c);
void add_stop(cairo_pattern_t* p, double offset, const Rgb& c);

// The dark ink of every outline: a deep plum that reads softer than black.
inline constexpr Rgb kInk = hex(0x2b1d3a);

}  // namespace gen_art
