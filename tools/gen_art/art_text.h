// Labels drawn into pictures (logo, promo tiles, contact sheet numbers) with
// the app's packaged font, so the art and the app's labels match.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

#include "rgb.h"

namespace gen_art {

// Loads the font file used by every later draw_text call. Returns false
// (and text falls back to a bold sans) when the file cannot be loaded.
bool load_text_font(const std::filesystem::path& font_file);

struct TextStyle {
    double size = 48;
    Rgb fill = hex(0xffffff);
    Rgb fill_bottom = hex(0xffffff);  // vertical gradient to this colour
    double outline = 0;               // ink line width, 0 for none
    Rgb outline_colour = kInk;
    double shadow = 0;  // drop shadow offset, 0 for none
};

// Draws UTF-8 text centred on x with its baseline at y; returns its width.
double draw_text(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style);
double text_width(cairo_t* cr, const std::string& text, double size);

}  // namespace gen_art
