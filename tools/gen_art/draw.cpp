/*
 * Builds shapes as cairo paths and paints them. The path builders only append to the current path,
 * while the fill and stroke functions take a PathFn and run it again whenever they need the
 * outline, since filling, stroking and clipping all consume the path. A PathFn must therefore
 * trace the same shape on each call. Inside the cartoon fills the order is body, highlight,
 * decoration, ink, so the line ends up on top of everything.
 */
#include "draw.h"

#include <algorithm>
#include <cmath>

#include "art_canvas.h"

namespace gen_art {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// Draws a unit circle under a scaled matrix. Cairo keeps the path outside its saved graphics
// state, so the ellipse survives the restore and a later stroke has an even width instead of a
// stretched one. Radii are raised to at least 0.001, because a zero scale is not invertible and
// would put the context into an error state.
void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry) {
    SavedState s(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
}

void rounded_rect_path(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so opposite corners can't overlap: w 40, h 20, r
    // 15 gives r 10, a pill. Cairo joins the four arcs with the straight sides.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation_deg,
               double roundness) {
    // Corner points alternate outer tip / inner valley; each corner is cut by
    // a quadratic-like curve through its neighbours' midpoints for round tips.
    const int n = points * 2;
    double px[64], py[64];
    for (int i = 0; i < n && i < 64; ++i) {
        const double a = (rotation_deg - 90) * kPi / 180 + i * kPi / points;
        const double rad = (i % 2 == 0) ? outer : inner;
        px[i] = cx + rad * std::cos(a);
        py[i] = cy + rad * std::sin(a);
    }
    auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
    cairo_new_sub_path(cr);
    for (int i = 0; i < n; ++i) {
        const int prev = (i + n - 1) % n, next = (i + 1) % n;
        // The share of each edge that is cut away at a corner. With roundness 0.25 the curve at a
        // tip starts a quarter of the way to its neighbour, and at a valley only 0.15 of the way,
        // so valleys stay sharper than tips.
        const double t = (i % 2 == 0) ? roundness : roundness * 0.6;
        const double ax = lerp(px[i], px[prev], t), ay = lerp(py[i], py[prev], t);
        const double bx = lerp(px[i], px[next], t), by = lerp(py[i], py[next], t);
        if (i == 0) cairo_move_to(cr, ax, ay);
        else cairo_line_to(cr, ax, ay);
        cairo_curve_to(cr, lerp(ax, px[i], 0.66), lerp(ay, py[i], 0.66), lerp(bx, px[i], 0.66), lerp(by, py[i], 0.66),
                       bx, by);
    }
    cairo_close_path(cr);
}

void heart_path(cairo_t* cr, double cx, double cy, double s) {
    // All offsets are fractions of half the size. With s 100 the lower tip is 47.5 below cy and
    // the notch between the lobes 22.5 above it.
    const double h = s / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + h * 0.95);
    cairo_curve_to(cr, cx - h * 1.3, cy + h * 0.1, cx - h * 1.0, cy - h * 1.05, cx, cy - h * 0.45);
    cairo_curve_to(cr, cx + h * 1.0, cy - h * 1.05, cx + h * 1.3, cy + h * 0.1, cx, cy + h * 0.95);
    cairo_close_path(cr);
}

// Measures the bare geometry in user space, without any stroke width. It discards whatever path
// the caller had under construction; an empty path yields a box of zeros.
Box path_box(cairo_t* cr, const PathFn& path) {
    cairo_new_path(cr);
    path(cr);
    Box b{};
    cairo_path_extents(cr, &b.x0, &b.y0, &b.x1, &b.y1);
    cairo_new_path(cr);
    return b;
}

void cartoon_fill(cairo_t* cr, const PathFn& path, const Rgb& base, const CartoonStyle& style) {
    const Box b = path_box(cr, path);
    const double size = std::max(b.w(), b.h());
    {
        SavedState s(cr);
        cairo_new_path(cr);
        path(cr);
        cairo_clip(cr);
        // Shade colour everywhere, then the lit body shifted up-left over it,
        // which leaves a crescent of shade along the lower right edge.
        set_source(cr, mix(darken(base, style.shade), hex(0x5a3d8a), 0.18));
        cairo_paint(cr);
        cairo_pattern_t* lit = cairo_pattern_create_radial(b.x0 + b.w() * 0.35, b.y0 + b.h() * 0.3, size * 0.05, b.cx(),
                                                           b.cy(), size * 0.75);
        add_stop(lit, 0, lighten(base, 0.35));
        add_stop(lit, 0.55, base);
        add_stop(lit, 1, darken(base, style.shade * 0.5));
        // For a shape 200 across and the default 0.08 this is 16, so the lit body moves 8.8 left
        // and 16 up. The clip set before the move stays in place and trims what would stick out.
        const double off = size * style.shade_offset;
        {
            SavedState shifted(cr);
            cairo_translate(cr, -off * 0.55, -off);
            cairo_new_path(cr);
            path(cr);
            // The pattern is bound to the matrix in force at this call, so the gradient moves
            // together with the shifted body.
            cairo_set_source(cr, lit);
            cairo_fill(cr);
        }
        cairo_pattern_destroy(lit);
        if (style.highlight > 0) {
            SavedState h(cr);
            cairo_new_path(cr);
            const double hx = b.x0 + b.w() * 0.3, hy = b.y0 + b.h() * 0.2;
            cairo_translate(cr, hx, hy);
            cairo_rotate(cr, -0.6);
            ellipse_path(cr, 0, 0, b.w() * 0.13, b.h() * 0.07);
            set_source(cr, with_alpha({1, 1, 1}, style.highlight));
            cairo_fill(cr);
            ellipse_path(cr, b.w() * 0.17, b.h() * 0.005, b.w() * 0.03, b.h() * 0.03);
            set_source(cr, with_alpha({1, 1, 1}, style.highlight * 0.9));
            cairo_fill(cr);
        }
    }
    // Stroked after the clip is gone; inside it, the outer half of the line would be cut off.
    if (style.outline_on) ink_stroke(cr, path, style.outline);
}

void cartoon_fill_decorated(cairo_t* cr, const PathFn& path, const Rgb& base, const CartoonStyle& style,
                            const std::function<void()>& decorate) {
    // The ink is held back here and drawn after the decoration, which would otherwise paint over
    // the inner half of the line.
    CartoonStyle no_line = style;
    no_line.outline_on = false;
    cartoon_fill(cr, path, base, no_line);
    {
        SavedState s(cr);
        cairo_new_path(cr);
        path(cr);
        cairo_clip(cr);
        decorate();
    }
    if (style.outline_on) ink_stroke(cr, path, style.outline);
}

void polygon_path(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

// The line is centred on the path, so a width of 10 reaches 5 beyond the shape.
void ink_stroke(cairo_t* cr, const PathFn& path, double width, const Rgb& ink) {
    SavedState s(cr);
    cairo_new_path(cr);
    path(cr);
    set_source(cr, ink);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void flat_fill(cairo_t* cr, const PathFn& path, const Rgb& fill, double outline, const Rgb& ink) {
    SavedState s(cr);
    cairo_new_path(cr);
    path(cr);
    set_source(cr, fill);
    // A zero or negative outline means fill only. Otherwise the path has to be preserved for the
    // stroke, as a plain fill clears it.
    if (outline > 0) {
        cairo_fill_preserve(cr);
        set_source(cr, ink);
        cairo_set_line_width(cr, outline);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void soft_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    SavedState s(cr);
    cairo_translate(cr, cx, cy);
    // Squashing the space turns the round gradient into an elliptical one, so rx and ry must not
    // be zero. An alpha of 0.3 fades to 0.18 at 60% of the radius and to nothing at the rim.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    add_stop(p, 0, with_alpha(kInk, alpha));
    add_stop(p, 0.6, with_alpha(kInk, alpha * 0.6));
    add_stop(p, 1, with_alpha(kInk, 0));
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace gen_art
