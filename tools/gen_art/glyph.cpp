/*
 * Draws each symbol as a cairo path in a unit square and paints it in two layers, ink below and
 * colour above. draw_glyph puts the origin at the symbol's centre and scales by size, so the
 * coordinates, stroke widths and radii here are fractions of the symbol's size. Closed shapes go
 * through filled and open lines through lined. Both helpers use the same path twice, so a path
 * function must give the same outline on each call. Symbols with several parts are painted back to
 * front.
 */
#include "glyph.h"

#include <cmath>

#include "art_canvas.h"
#include "draw.h"

namespace gen_art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// A stroke lies centred on its path, half inside and half outside. The helpers therefore add twice
// this value: an ink stroke of 0.18 under a fill leaves 0.09 showing, which is 9 units at size
// 100.
constexpr double kInkWidth = 0.09;  // outline, as a fraction of the glyph size

// Glyph paths in a unit frame: (0, 0) centre, the glyph within -0.5 .. 0.5.
void arrow_up(cairo_t* cr) {
    polygon_path(cr, {{0, -0.44}, {0.4, 0.02}, {0.16, 0.02}, {0.16, 0.4}, {-0.16, 0.4}, {-0.16, 0.02}, {-0.4, 0.02}});
}

void house(cairo_t* cr) {
    polygon_path(cr, {{0, -0.42},
                      {0.44, -0.02},
                      {0.3, -0.02},
                      {0.3, 0.4},
                      {0.09, 0.4},
                      {0.09, 0.14},
                      {-0.09, 0.14},
                      {-0.09, 0.4},
                      {-0.3, 0.4},
                      {-0.3, -0.02},
                      {-0.44, -0.02}});
}

// Sixteen sectors of pi / 8 go round the circle, even ones at tooth radius 0.44 and odd ones at
// gap radius 0.33. Each arc is cut short by 0.06 radians at both ends, which leaves room for the
// slanted sides of the teeth.
void gear(cairo_t* cr) {
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = i * kPi / teeth, a1 = (i + 1) * kPi / teeth;
        const double r = (i % 2 == 0) ? 0.44 : 0.33;
        // Only the first arc needs a starting point; cairo_arc joins later ones to the current
        // point.
        if (i == 0) cairo_move_to(cr, r * std::cos(a0 + 0.06), r * std::sin(a0 + 0.06));
        cairo_arc(cr, 0, 0, r, a0 + 0.06, a1 - 0.06);
        // The side of the tooth runs to the point where the next sector's arc begins, on that
        // sector's radius. After the last sector this is the starting point again.
        const double rn = (i % 2 == 0) ? 0.33 : 0.44;
        cairo_line_to(cr, rn * std::cos(a1 + 0.06), rn * std::sin(a1 + 0.06));
    }
    cairo_close_path(cr);
    // Without a new sub-path, cairo would draw a line from the outline to the start of the hole's
    // circle.
    cairo_new_sub_path(cr);
    // Running backwards gives the circle a winding of -1, which cancels the outline's +1, so the
    // middle stays empty under the winding rule.
    cairo_arc_negative(cr, 0, 0, 0.14, 2 * kPi, 0);
    cairo_close_path(cr);
}

// One outline covers both stems and the beam, and its feet end at the centre height of the heads.
// It has to run the same way round as the heads, because opposite windings would cancel where they
// overlap.
void note(cairo_t* cr) {
    ellipse_path(cr, -0.14, 0.26, 0.15, 0.12);
    ellipse_path(cr, 0.26, 0.18, 0.15, 0.12);
    cairo_move_to(cr, -0.04, 0.26);
    cairo_line_to(cr, -0.04, -0.3);
    cairo_line_to(cr, 0.36, -0.4);
    cairo_line_to(cr, 0.36, 0.18);
    cairo_line_to(cr, 0.28, 0.18);
    cairo_line_to(cr, 0.28, -0.2);
    cairo_line_to(cr, 0.04, -0.14);
    cairo_line_to(cr, 0.04, 0.26);
    cairo_close_path(cr);
}

void speaker(cairo_t* cr) {
    cairo_move_to(cr, -0.42, -0.12);
    cairo_line_to(cr, -0.24, -0.12);
    cairo_line_to(cr, -0.02, -0.34);
    cairo_line_to(cr, -0.02, 0.34);
    cairo_line_to(cr, -0.24, 0.12);
    cairo_line_to(cr, -0.42, 0.12);
    cairo_close_path(cr);
}

// Just the three discs. Their centres are repeated in the connecting line in draw_glyph, so move
// both together.
void share(cairo_t* cr) {
    ellipse_path(cr, 0.24, -0.28, 0.14, 0.14);
    ellipse_path(cr, 0.24, 0.28, 0.14, 0.14);
    ellipse_path(cr, -0.26, 0, 0.14, 0.14);
}

void play(cairo_t* cr) {
    cairo_move_to(cr, -0.26, -0.38);
    cairo_curve_to(cr, -0.26, -0.44, -0.2, -0.46, -0.14, -0.42);
    cairo_line_to(cr, 0.4, -0.06);
    cairo_curve_to(cr, 0.45, -0.03, 0.45, 0.03, 0.4, 0.06);
    cairo_line_to(cr, -0.14, 0.42);
    cairo_curve_to(cr, -0.2, 0.46, -0.26, 0.44, -0.26, 0.38);
    cairo_close_path(cr);
}

// The step of 0.44 is a cell of 0.36 plus a gap of 0.08, so the four cells span -0.4 to 0.4 both
// ways.
void grid(cairo_t* cr) {
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) rounded_rect_path(cr, -0.4 + c * 0.44, -0.4 + r * 0.44, 0.36, 0.36, 0.08);
    }
}

void lock_body(cairo_t* cr) { rounded_rect_path(cr, -0.34, -0.06, 0.68, 0.5, 0.1); }

// Filled shape: thick ink stroke under a fill.
void filled(cairo_t* cr, const PathFn& path, const Rgb& fill) {
    // The fill comes second to cover the inner half of the ink stroke; the other order would make
    // the coloured area thinner.
    ink_stroke(cr, path, kInkWidth * 2);
    flat_fill(cr, path, fill, 0);
}

// Line shape: thick ink stroke under a thinner coloured stroke.
void lined(cairo_t* cr, const PathFn& path, double width, const Rgb& fill) {
    // A line of width 0.1 gets ink 0.28 wide, 0.09 on each side. All segments of the path are
    // inked before any is coloured, so crossing lines join without an ink edge between them.
    ink_stroke(cr, path, width + kInkWidth * 2);
    ink_stroke(cr, path, width, fill);
}

void slash(cairo_t* cr, const Rgb& fill) {
    lined(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, -0.4, -0.4);
            cairo_line_to(c, 0.4, 0.4);
        },
        0.1, fill);
}

}  // namespace

// With centre (100, 50) and size 80, the arrow tip at (0, -0.44) lands at (100, 14.8).
void draw_glyph(cairo_t* cr, Glyph glyph, double cx, double cy, double size, const Rgb& fill) {
    SavedState s(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    // Non-zero winding: overlapping parts (note heads on stems) stay filled;
    // the gear's hole winds the other way.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    switch (glyph) {
        case Glyph::ArrowUp:
        case Glyph::ArrowDown:
        case Glyph::ArrowLeft:
        case Glyph::ArrowRight: {
            // Quarter turns as multiples of pi, clockwise on screen because y points down. At 0.5
            // the tip moves from (0, -0.44) to (0.44, 0), pointing right.
            const double turn = glyph == Glyph::ArrowUp      ? 0
                                : glyph == Glyph::ArrowRight ? 0.5
                                : glyph == Glyph::ArrowDown  ? 1
                                                             : 1.5;
            cairo_rotate(cr, turn * kPi);
            filled(cr, arrow_up, fill);
            break;
        }
        case Glyph::Back:
            lined(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, 0.14, -0.34);
                    cairo_line_to(c, -0.2, 0);
                    cairo_line_to(c, 0.14, 0.34);
                },
                0.18, fill);
            break;
        case Glyph::Settings: filled(cr, gear, fill); break;
        case Glyph::Home: filled(cr, house, fill); break;
        case Glyph::Share:
            lined(
                cr,
                [](cairo_t* c) {
                    // The links are painted before the discs, which then hide the line ends and
                    // the corner at the left.
                    cairo_move_to(c, 0.24, -0.28);
                    cairo_line_to(c, -0.26, 0);
                    cairo_line_to(c, 0.24, 0.28);
                },
                0.08, fill);
            filled(cr, share, fill);
            break;
        case Glyph::MusicOn: filled(cr, note, fill); break;
        case Glyph::MusicOff:
            filled(cr, note, fill);
            slash(cr, fill);
            break;
        case Glyph::LongSoundOn:
        case Glyph::LongSoundOff:
            filled(cr, speaker, fill);
            if (glyph == Glyph::LongSoundOn) {
                for (int k = 0; k < 2; ++k) {
                    // Two sound waves with radii 0.16 and 0.32, each opening about 52 degrees
                    // above and below the horizontal.
                    const double r = 0.16 + k * 0.16;
                    lined(
                        cr, [=](cairo_t* c) { cairo_arc(c, 0.02, 0, r, -0.9, 0.9); }, 0.07, fill);
                }
            } else {
                lined(
                    cr,
                    [](cairo_t* c) {
                        cairo_move_to(c, 0.14, -0.14);
                        cairo_line_to(c, 0.42, 0.14);
                        cairo_move_to(c, 0.42, -0.14);
                        cairo_line_to(c, 0.14, 0.14);
                    },
                    0.08, fill);
            }
            break;
        case Glyph::Close:
            lined(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, -0.28, -0.28);
                    cairo_line_to(c, 0.28, 0.28);
                    cairo_move_to(c, 0.28, -0.28);
                    cairo_line_to(c, -0.28, 0.28);
                },
                0.17, fill);
            break;
        case Glyph::Play: filled(cr, play, fill); break;
        case Glyph::Star:
            filled(
                cr, [](cairo_t* c) { star_path(c, 0, 0.04, 0.46, 0.22, 5, 0, 0.18); }, fill);
            break;
        case Glyph::Grid: filled(cr, grid, fill); break;
        case Glyph::Lock:
            lined(
                cr,
                [](cairo_t* c) {
                    // From pi to 2 pi the arc passes over the top and ends on the right, where the
                    // next line adds the right leg. The left leg needs its own move. Both feet end
                    // at y = 0, below the body's top edge at -0.06, so the body painted next
                    // covers them.
                    cairo_arc(c, 0, -0.08, 0.2, kPi, 2 * kPi);
                    cairo_line_to(c, 0.2, 0);
                    cairo_move_to(c, -0.2, 0);
                    cairo_line_to(c, -0.2, -0.08);
                },
                0.09, fill);
            filled(cr, lock_body, fill);
            flat_fill(
                cr, [](cairo_t* c) { ellipse_path(c, 0, 0.16, 0.06, 0.07); }, kInk, 0);
            break;
    }
}

}  // namespace gen_art
