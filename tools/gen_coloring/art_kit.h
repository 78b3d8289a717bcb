// What the picture generators share: points, path builders, the seeded
// random numbers and the palettes.
#pragma once

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "gen_art/rgb.h"
#include "gen_audio/rng.h"

namespace gen_coloring {

using gen_art::hex;
using gen_art::Rgb;
using gen_audio::Rng;

inline constexpr double kPi = 3.14159265358979323846;

struct Pt {
    double x = 0, y = 0;
};

inline Pt polar(Pt centre, double r, double angle) {
    return {centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)};
}
inline Pt lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

void circlePath(cairo_t* cr, Pt centre, double r);
void ellipsePath(cairo_t* cr, Pt centre, double rx, double ry, double angle = 0);
void polygonPath(cairo_t* cr, const std::vector<Pt>& points);
void rectPath(cairo_t* cr, double x, double y, double w, double h);
// Closed smooth curve through the points (Catmull-Rom as cubic Béziers).
void smoothClosedPath(cairo_t* cr, const std::vector<Pt>& points);
// A leaf or petal from `base` to `tip`, `width` across at its widest.
void petalPath(cairo_t* cr, Pt base, Pt tip, double width);

// A set of colours that go together; generators pick from one by index.
struct Palette {
    std::vector<Rgb> colors;
    const Rgb& operator[](size_t i) const { return colors[i % colors.size()]; }
    size_t size() const { return colors.size(); }
};

const std::vector<Palette>& palettes();
const Palette& pickPalette(Rng& rng);

}  // namespace gen_coloring
