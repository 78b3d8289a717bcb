/*
 * Composes one PNG from many picture files: each entry is loaded, scaled to fit a square cell,
 * centred and captioned in a strip below it. Where an entry has separate outlines, they are
 * multiplied over the fills under the same transform, so the two files must share one pixel size
 * to line up.
 */
#include "source_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "gen_art/art_canvas.h"

namespace gen_coloring {

namespace {

// Cairo reports a failed load through the surface's status, not a null pointer, and even the error
// surface has to be destroyed. On success the caller owns the surface.
cairo_surface_t* loadPng(const std::filesystem::path& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw std::runtime_error("cannot read " + path.string());
    }
    return s;
}

}  // namespace

std::string sourceSheetPng(const std::vector<SheetEntry>& entries, int columns, int cell) {
    constexpr int kLabel = 26, kPad = 8;
    const int n = static_cast<int>(entries.size());
    columns = std::max(1, std::min(columns, n));
    // Rounds up: 10 entries in 8 columns give (10 + 7) / 8 = 2 rows.
    const int rows = (n + columns - 1) / columns;
    gen_art::Canvas canvas(columns * cell, rows * (cell + kLabel));
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 15);
    for (int i = 0; i < n; ++i) {
        const double x0 = (i % columns) * cell, y0 = (i / columns) * (cell + kLabel);
        cairo_surface_t* colors = loadPng(entries[i].colors);
        cairo_surface_t* lines = entries[i].lines.empty() ? nullptr : loadPng(entries[i].lines);
        const double w = cairo_image_surface_get_width(colors), h = cairo_image_surface_get_height(colors);
        const double scale = (cell - 2 * kPad) / std::max(w, h);
        cairo_save(cr);
        // The centring offsets are in sheet pixels, so the move has to come before the scaling.
        cairo_translate(cr, x0 + (cell - w * scale) / 2, y0 + (cell - h * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, colors, 0, 0);
        cairo_paint(cr);
        if (lines) {
            // Black on white multiplied over the fills keeps the fills and darkens the outlines.
            cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
            cairo_set_source_surface(cr, lines, 0, 0);
            cairo_paint(cr);
            cairo_surface_destroy(lines);
        }
        // Also drops the multiply operator, which would otherwise carry over to the label and the
        // next picture.
        cairo_restore(cr);
        cairo_surface_destroy(colors);

        cairo_text_extents_t ext;
        cairo_text_extents(cr, entries[i].label.c_str(), &ext);
        cairo_set_source_rgb(cr, 0.15, 0.12, 0.2);
        cairo_move_to(cr, x0 + (cell - ext.width) / 2 - ext.x_bearing, y0 + cell + kLabel - 9);
        cairo_show_text(cr, entries[i].label.c_str());
    }
    return canvas.png();
}

}  // namespace gen_coloring
