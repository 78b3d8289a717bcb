/*
 * Blends and converts colours by plain arithmetic on their channels and passes them to cairo.
 */
#include "rgb.h"

#include <algorithm>
#include <cmath>

namespace gen_art {

Rgb mix(const Rgb& x, const Rgb& y, double t) {
    // The amount is not clamped, so values outside 0 to 1 overshoot both colours.
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// White takes the colour's own alpha, so mixing leaves the transparency unchanged.
Rgb lighten(const Rgb& c, double t) { return mix(c, {1, 1, 1, c.a}, t); }
Rgb darken(const Rgb& c, double t) { return mix(c, {0, 0, 0, c.a}, t); }
Rgb with_alpha(const Rgb& c, double a) { return {c.r, c.g, c.b, a}; }

Rgb hsv(double h, double s, double v) {
    // The double fmod wraps negative hues as well: -30 becomes 330, then 5.5, which is sector 5
    // with fraction 0.5.
    h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0) / 60.0;
    const int i = static_cast<int>(h);
    const double f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

void set_source(cairo_t* cr, const Rgb& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void add_stop(cairo_pattern_t* p, double offset, const Rgb& c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

}  // namespace gen_art
