/*
 * Adds shapes to a cairo context's current path and supplies the colour sets for pictures. The
 * path builders neither fill nor stroke, so a caller can gather several shapes into one path
 * before painting it. Coordinates are in user space, so the transform active when a builder runs
 * applies to its shape. The palettes sit in one static table, from which a seeded generator picks.
 */
#include "art_kit.h"

namespace gen_coloring {

void circlePath(cairo_t* cr, Pt c, double r) {
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the arc and so join shapes gathered in one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, Pt c, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // Restoring keeps the path but drops the scale, so a later stroke has an even width instead of
    // being stretched with the ellipse.
    cairo_restore(cr);
}

void polygonPath(cairo_t* cr, const std::vector<Pt>& points) {
    if (points.empty()) return;
    cairo_move_to(cr, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
}

void rectPath(cairo_t* cr, double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); }

void smoothClosedPath(cairo_t* cr, const std::vector<Pt>& p) {
    const size_t n = p.size();
    if (n < 3) return;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping: with n = 4 and i =
        // 0 the points are 3, 0, 1 and 2.
        const Pt& a = p[(i + n - 1) % n];
        const Pt& b = p[i];
        const Pt& c = p[(i + 1) % n];
        const Pt& d = p[(i + 2) % n];
        cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6,
                       c.x, c.y);
    }
    cairo_close_path(cr);
}

void petalPath(cairo_t* cr, Pt base, Pt tip, double width) {
    const double dx = tip.x - base.x, dy = tip.y - base.y;
    const double len = std::hypot(dx, dy);
    if (len <= 0) return;
    const double ux = dx / len, uy = dy / len, vx = -uy, vy = ux;
    auto at = [&](double u, double v) { return Pt{base.x + ux * u + vx * v, base.y + uy * u + vy * v}; };
    // The Béziers bulge to about `width` / 2 on each side at 40 % of the length.
    const double hw = width * 0.66;
    // A width of 10 gives hw = 6.6, and halfway along its parameter the curve lies 0.375 * (6.6 +
    // 5.94), about 4.7, off the axis.
    const Pt c1 = at(len * 0.18, hw), c2 = at(len * 0.72, hw * 0.9);
    const Pt c3 = at(len * 0.72, -hw * 0.9), c4 = at(len * 0.18, -hw);
    cairo_move_to(cr, base.x, base.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, tip.x, tip.y);
    cairo_curve_to(cr, c3.x, c3.y, c4.x, c4.y, base.x, base.y);
    cairo_close_path(cr);
}

// Within a palette every two colours are at least 10 apart in CIEDE2000, and
// at most one is near-white, so each colour of a picture reads as its own.
const std::vector<Palette>& palettes() {
    static const std::vector<Palette> all = {
        {{hex(0xf6bd60), hex(0xf7ede2), hex(0xf5cac3), hex(0x84a59d), hex(0xf28482), hex(0x6d9dc5)}},
        {{hex(0x8ecae6), hex(0x219ebc), hex(0xa8dad9), hex(0xffb703), hex(0xfb8500), hex(0xe6feff)}},
        {{hex(0xa7c957), hex(0x6a994e), hex(0xf2e8cf), hex(0xbc4749), hex(0xffd6a5), hex(0xfdffb6)}},
        {{hex(0xffadad), hex(0xffd6a5), hex(0xfdffb6), hex(0xcaffbf), hex(0x9bf6ff), hex(0xa0c4ff), hex(0xbdb2ff),
          hex(0xffc6ff)}},
        {{hex(0x6d597a), hex(0xb56576), hex(0xe56b6f), hex(0xeaac8b), hex(0xffd6c4), hex(0xb88993)}},
        {{hex(0x264653), hex(0x2a9d8f), hex(0xe9c46a), hex(0xf4a261), hex(0xe76f51), hex(0xf1faee)}},
        {{hex(0x3d5a80), hex(0x98c1d9), hex(0xe0fbfc), hex(0xee6c4d), hex(0xf7b267), hex(0x293241)}},
        {{hex(0x5f0f40), hex(0x9a031e), hex(0xfb8b24), hex(0xe36414), hex(0x0f4c5c), hex(0xf6d8ae)}},
    };
    return all;
}

// The draw selects by position, so reordering or adding palettes changes which one a given seed
// gets.
const Palette& pickPalette(Rng& rng) {
    const auto& all = palettes();
    return all[static_cast<size_t>(rng.range(0, static_cast<int>(all.size()) - 1))];
}

}  // namespace gen_coloring
