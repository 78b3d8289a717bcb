/*
 * Builds a note as one path in a 100-unit frame, then paints that path twice: a wide ink stroke,
 * and a shaded fill over its inner half. The fill's own outline is switched off because the stroke
 * already supplies it.
 */
#include "music_note.h"

#include "art_canvas.h"
#include "draw.h"

namespace gen_art {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Note drawn in a unit frame 100 tall: heads at the bottom, stems up.
void note_shape(cairo_t* cr, NoteKind kind) {
    auto head = [&](double x, double y) {
        SavedState s(cr);
        cairo_translate(cr, x, y);
        // About 23 degrees anticlockwise on screen, which lifts the head's right side.
        cairo_rotate(cr, -0.4);
        ellipse_path(cr, 0, 0, 19, 14);
    };
    switch (kind) {
        case NoteKind::Beamed:
            head(-22, 34);
            head(26, 26);
            cairo_rectangle(cr, -10, -40, 9, 74);
            cairo_rectangle(cr, 38, -48, 9, 74);
            // The beam spans from the left stem's outer edge at -10 to the right stem's at 38 + 9
            // = 47.
            cairo_move_to(cr, -10, -40);
            cairo_line_to(cr, 47, -48);
            cairo_line_to(cr, 47, -30);
            cairo_line_to(cr, -10, -22);
            cairo_close_path(cr);
            break;
        case NoteKind::Eighth:
            head(0, 32);
            cairo_rectangle(cr, 12, -46, 9, 78);
            cairo_move_to(cr, 12, -46);
            cairo_curve_to(cr, 20, -28, 48, -24, 36, 4);
            cairo_curve_to(cr, 40, -16, 24, -20, 12, -26);
            cairo_close_path(cr);
            break;
        case NoteKind::Quarter:
            head(0, 32);
            cairo_rectangle(cr, 12, -46, 9, 78);
            break;
    }
}

}  // namespace

void draw_music_note(cairo_t* cr, NoteKind kind, double x, double y, double size, double tilt_deg, const Rgb& colour) {
    SavedState s(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt_deg * kPi / 180);
    // Stroke widths scale as well: at size 50 the ink stroke of 14 becomes 7, with 3.5 showing
    // outside the shape.
    cairo_scale(cr, size / 100, size / 100);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    auto shape = [kind](cairo_t* c) { note_shape(c, kind); };
    ink_stroke(cr, shape, 14);
    CartoonStyle st;
    st.outline_on = false;
    st.highlight = 0.5;
    cartoon_fill(cr, shape, colour, st);
}

}  // namespace gen_art
