// Path builders and the one "cartoon" fill every picture uses: a soft
// gradient body, a shade crescent on the lower right, a glossy highlight on
// the upper left and a thick dark outline.
#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <utility>

#include "rgb.h"

namespace gen_art {

using PathFn = std::function<void(cairo_t*)>;

struct Box {
    double x0, y0, x1, y1;
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
    double cx() const { return (x0 + x1) / 2; }
    double cy() const { return (y0 + y1) / 2; }
};

void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry);
void rounded_rect_path(cairo_t* cr, double x, double y, double w, double h, double r);
// Star with rounded tips; rotation 0 points the first tip straight up.
void star_path(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation_deg = 0,
               double roundness = 0.25);
// Heart centred at (cx, cy) fitting a box of size s.
void heart_path(cairo_t* cr, double cx, double cy, double s);

Box path_box(cairo_t* cr, const PathFn& path);

struct CartoonStyle {
    double outline = 10;         // stroke width of the ink line
    double shade = 0.22;         // how much darker the lower-right crescent is
    double shade_offset = 0.08;  // crescent thickness, fraction of the shape size
    double highlight = 0.55;     // alpha of the glossy spot, 0 for none
    bool outline_on = true;
};

// Fills the path made by `path` in the cartoon style.
void cartoon_fill(cairo_t* cr, const PathFn& path, const Rgb& base, const CartoonStyle& style = {});
// cartoon_fill, then `decorate` drawn clipped to the shape (stripes,
// bands), then the ink line over both.
void cartoon_fill_decorated(cairo_t* cr, const PathFn& path, const Rgb& base, const CartoonStyle& style,
                            const std::function<void()>& decorate);
// Closed polygon through the points.
void polygon_path(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);
// Only the ink line of a path.
void ink_stroke(cairo_t* cr, const PathFn& path, double width, const Rgb& ink = kInk);
// Flat fill plus ink line (small details: pupils, teeth, buttons).
void flat_fill(cairo_t* cr, const PathFn& path, const Rgb& fill, double outline, const Rgb& ink = kInk);
// A soft round shadow on the ground.
void soft_shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);

}  // namespace gen_art
