/*
 * Draws and measures labels with one font that the whole process shares. load_text_font fills that
 * state and select_font reads it for both text_width and draw_text, so a label drawn before
 * loading gets the fallback face. draw_text layers a shadow, an outline and a gradient fill, each
 * from a fresh path of the same text.
 */
#include "art_text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

#include "art_canvas.h"

namespace gen_art {

namespace {

struct FontState {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t* cairo_face = nullptr;
};

FontState& font_state() {
    static FontState state;  // lives for the whole run; freed by process exit
    return state;
}

void select_font(cairo_t* cr, double size) {
    const FontState& f = font_state();
    if (f.cairo_face) {
        cairo_set_font_face(cr, f.cairo_face);
    } else {
        cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    }
    cairo_set_font_size(cr, size);
}

}  // namespace

bool load_text_font(const std::filesystem::path& font_file) {
    FontState& f = font_state();
    // Once a face is set, later calls return true without looking at their font_file.
    if (f.cairo_face) return true;
    if (!f.library && FT_Init_FreeType(&f.library) != 0) return false;
    if (FT_New_Face(f.library, font_file.c_str(), 0, &f.face) != 0) {
        // The library stays initialised, so a later call can try another file.
        f.face = nullptr;
        return false;
    }
    f.cairo_face = cairo_ft_font_face_create_for_ft_face(f.face, 0);
    return cairo_font_face_status(f.cairo_face) == CAIRO_STATUS_SUCCESS;
}

double text_width(cairo_t* cr, const std::string& text, double size) {
    SavedState s(cr);
    select_font(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    return ext.x_advance;
}

double draw_text(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style) {
    SavedState s(cr);
    select_font(cr, style.size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Centres by advance: at x 540 with an advance of 200, the text starts at 440.
    const double left = x - ext.x_advance / 2;
    auto path = [&](double dx, double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, left + dx, y + dy);
        cairo_text_path(cr, text.c_str());
    };
    if (style.shadow > 0) {
        path(style.shadow * 0.4, style.shadow);
        set_source(cr, with_alpha(kInk, 0.35));
        if (style.outline > 0) {
            cairo_set_line_width(cr, style.outline);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    if (style.outline > 0) {
        // Half of this line lies inside the glyphs and is covered by the fill below, so an outline
        // of 10 shows 5 outside them.
        path(0, 0);
        set_source(cr, style.outline_colour);
        cairo_set_line_width(cr, style.outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    path(0, 0);
    // At size 48 and baseline 100 the gradient runs from 64 to 100; descenders below that keep
    // fill_bottom.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y - style.size * 0.75, 0, y);
    add_stop(p, 0, style.fill);
    add_stop(p, 1, style.fill_bottom);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern.
    cairo_pattern_destroy(p);
    return ext.x_advance;
}

}  // namespace gen_art
