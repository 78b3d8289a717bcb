/*
 * Paints buttons, panels and a plain gradient as stacks of Cairo layers, back to front, so the
 * order of steps inside each function decides what stays visible. Proportions follow from the size
 * passed in, with lower limits that keep outlines and borders from vanishing on small shapes. Each
 * gradient pattern is created, used for one fill and destroyed in the same scope, while SavedState
 * brackets the change of source.
 */
#include "ui_parts.h"

#include <algorithm>
#include <cmath>

#include "art_canvas.h"
#include "draw.h"

namespace gen_art {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// For r = 100 the face radius is 86 and the rim circle reaches 94 below the centre, which leaves 6
// for the outline. The halo reaches 110, so a glowing button needs room beyond r.
void round_button(cairo_t* cr, double cx, double cy, double r, const Rgb& colour, bool glow) {
    if (glow) {
        SavedState s(cr);
        // The fade starts at 0.8 r, under the face's edge at 0.86 r, so the halo has no gap around
        // the button.
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.8, cx, cy, r * 1.1);
        add_stop(p, 0, hex(0xfff3a0, 0.95));
        add_stop(p, 1, hex(0xfff3a0, 0));
        cairo_set_source(cr, p);
        cairo_arc(cr, cx, cy, r * 1.1, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    const double face_r = r * 0.86;
    const double drop = r * 0.08;  // the rim shows below the face
    const double outline = r * 0.07;
    flat_fill(
        cr, [=](cairo_t* c) { ellipse_path(c, cx, cy + drop, face_r, face_r); }, darken(colour, 0.3), outline);
    {
        SavedState s(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - face_r, 0, cy + face_r);
        add_stop(p, 0, lighten(colour, glow ? 0.45 : 0.3));
        add_stop(p, 0.6, glow ? lighten(colour, 0.1) : colour);
        add_stop(p, 1, darken(colour, 0.12));
        cairo_set_source(cr, p);
        // The face sits slightly above the centre, 2.4 for r = 100, which exposes more rim below.
        // The ink stroke that follows must use this same centre.
        cairo_arc(cr, cx, cy - drop * 0.3, face_r, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    ink_stroke(
        cr, [=](cairo_t* c) { cairo_arc(c, cx, cy - drop * 0.3, face_r, 0, 2 * kPi); }, outline);
    // Gloss: a soft white crescent across the top.
    SavedState s(cr);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, cy - face_r, 0, cy);
    add_stop(gloss, 0, hex(0xffffff, 0.7));
    add_stop(gloss, 1, hex(0xffffff, 0.0));
    cairo_set_source(cr, gloss);
    // The ellipse ends at 0.03 face_r above the centre, where the gradient is almost clear, so its
    // lower edge doesn't show.
    ellipse_path(cr, cx, cy - face_r * 0.45, face_r * 0.72, face_r * 0.42);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
}

void pill_button(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& colour) {
    const double outline = std::max(4.0, h * 0.06);
    const double drop = h * 0.1;  // the darker rim shows below the face
    // Half an outline is left free on each side. With h = 100 the outline is 6, the drop 10 and
    // face_h 84, so the rim path runs from y + 3 to y + 97.
    const double top = y + outline / 2, left = x + outline / 2, width = w - outline;
    const double face_h = h - drop - outline;
    // Rim and face share one outer ink line; the face's lower edge is a soft line.
    flat_fill(
        cr, [=](cairo_t* c) { rounded_rect_path(c, left, top, width, face_h + drop, r); }, darken(colour, 0.3),
        outline);
    {
        SavedState s(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, top + face_h);
        add_stop(p, 0, lighten(colour, 0.3));
        add_stop(p, 0.55, colour);
        add_stop(p, 1, darken(colour, 0.08));
        cairo_set_source(cr, p);
        // The height loses the same half outline that the top gains, so the face ends at top +
        // face_h and leaves exactly `drop` of rim below it.
        rounded_rect_path(cr, left + outline / 2, top + outline / 2, width - outline, face_h - outline / 2,
                          std::max(1.0, r - outline / 2));
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    SavedState s(cr);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, top, 0, top + face_h * 0.5);
    add_stop(gloss, 0, hex(0xffffff, 0.65));
    add_stop(gloss, 1, hex(0xffffff, 0.05));
    cairo_set_source(cr, gloss);
    // The fifth of the face height caps the inset on very round pills: h = 100 and r = 50 give
    // 16.8 instead of 25.
    const double inset = std::min(r * 0.5, face_h * 0.2);
    rounded_rect_path(cr, left + inset, top + face_h * 0.08, width - 2 * inset, face_h * 0.4, std::max(1.0, r - inset));
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
}

void panel(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& border, const Rgb& fill) {
    // A 600 by 400 panel gets an edge of 14; the minimum of 8 applies once the shorter side is
    // below about 229.
    const double edge = std::max(8.0, std::min(w, h) * 0.035);
    soft_shadow(cr, x + w / 2, y + h - edge, w * 0.5, edge * 2, 0.25);
    flat_fill(
        cr, [=](cairo_t* c) { rounded_rect_path(c, x + edge / 2, y + edge / 2, w - edge, h - edge, r); }, border,
        edge * 0.45);
    const double inset = edge * 1.6;
    {
        SavedState s(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y + inset, 0, y + h - inset);
        add_stop(p, 0, lighten(fill, 0.4));
        add_stop(p, 1, fill);
        cairo_set_source(cr, p);
        rounded_rect_path(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::max(4.0, r - inset * 0.6));
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    ink_stroke(
        cr,
        [=](cairo_t* c) {
            // Must match the inner fill's path, so that the line covers the seam between fill and
            // border.
            rounded_rect_path(c, x + inset, y + inset, w - 2 * inset, h - 2 * inset, std::max(4.0, r - inset * 0.6));
        },
        edge * 0.3, with_alpha(darken(border, 0.35), 0.8));
    // Light edge along the top of the border.
    ink_stroke(
        cr,
        [=](cairo_t* c) {
            cairo_move_to(c, x + r, y + edge * 0.75);
            cairo_line_to(c, x + w - r, y + edge * 0.75);
        },
        edge * 0.25, hex(0xffffff, 0.55));
}

void vertical_gradient(cairo_t* cr, double x0, double y0, double x1, double y1, const Rgb& top, const Rgb& bottom) {
    SavedState s(cr);
    // Equal x at both ends makes the colour depend on y alone, wherever the rectangle lies.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    add_stop(p, 0, top);
    add_stop(p, 1, bottom);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace gen_art
