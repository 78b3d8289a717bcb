/*
 * Lays the characters out in number order on a grid of white cards, each with its idle pose fitted
 * into a square and its number beneath.
 */
#include "contact_sheet.h"

#include <string>

#include "art_canvas.h"
#include "art_text.h"
#include "character_art.h"
#include "character_look.h"
#include "draw.h"

namespace gen_art {

std::string contact_sheet_png() {
    constexpr int kColumns = 14, kCell = 190, kPad = 20;
    // Rounds up so a partly filled last row still gets space: 112 characters need 8 rows, 113
    // would need 9.
    const int rows = (kCharacterCount + kColumns - 1) / kColumns;
    Canvas canvas(kColumns * kCell + 2 * kPad, rows * kCell + 2 * kPad);
    cairo_t* cr = canvas.cr();
    set_source(cr, hex(0xfff6e9));
    cairo_paint(cr);
    for (int c = 1; c <= kCharacterCount; ++c) {
        // Numbers start at 1, hence the shift: character 15 opens the second row.
        const int col = (c - 1) % kColumns, row = (c - 1) / kColumns;
        const double x = kPad + col * kCell, y = kPad + row * kCell;
        flat_fill(
            cr, [=](cairo_t* p) { rounded_rect_path(p, x + 5, y + 5, kCell - 10, kCell - 10, 22); }, hex(0xffffff), 3,
            hex(0xe8d9c4));
        draw_character_fitted(cr, c, x + 14, y + 8, kCell - 46);
        TextStyle label;
        label.size = 26;
        label.fill = label.fill_bottom = kInk;
        draw_text(cr, std::to_string(c), x + kCell / 2.0, y + kCell - 14, label);
    }
    return canvas.png();
}

}  // namespace gen_art
