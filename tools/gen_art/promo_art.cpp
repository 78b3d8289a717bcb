/*
 * Composes the logo and, for three themes, a square tile and a wide banner. promo_items pairs each
 * file name and pixel size with a drawing callback that receives the canvas size, and most
 * measures are fractions of that size. A theme index travels through the calls and selects the
 * colours and texts as well as the backdrop shapes, the grouping of the characters and the
 * banner's button label. Tiles and banners share card, which clips the backdrop and content to
 * rounded corners before drawing the border.
 */
#include "promo_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "art_canvas.h"
#include "art_text.h"
#include "character_art.h"
#include "draw.h"
#include "music_note.h"
#include "ui_parts.h"

namespace gen_art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Letters in alternating candy colours with a white sticker edge and an
// ink outline, each letter bobbing a little.
void sticker_text(cairo_t* cr, const std::string& text, double cx, double baseline, double size, int colour_offset) {
    const Rgb colours[] = {hex(0xff5fa2), hex(0xffb020), hex(0x3ccf7a), hex(0x3aa8ff), hex(0x9b6bff), hex(0xff6b4a)};
    // Letters are measured singly, just as they are placed below, so the sum is the exact length
    // of the row and centres it on cx.
    double total = 0;
    for (char ch : text) total += text_width(cr, std::string(1, ch), size);
    // Each pass covers the whole text: white edge, then ink, then colour. Finishing letter by
    // letter would let the wide white edge of one letter cover the colour of the one before it.
    for (int pass = 0; pass < 3; ++pass) {
        double x = cx - total / 2;
        int i = 0;
        for (char ch : text) {
            const std::string letter(1, ch);
            const double w = text_width(cr, letter, size);
            // At size 100 even letters sit 4 units higher and odd ones 4 lower. The bob is the
            // same in every pass, so the layers stay aligned.
            const double bob = (i % 2 == 0 ? -1 : 1) * size * 0.04;
            TextStyle st;
            st.size = size;
            if (pass == 0) {
                st.outline = size * 0.3;
                st.outline_colour = hex(0xffffff);
                st.fill = st.fill_bottom = hex(0xffffff);
                st.shadow = size * 0.06;
            } else if (pass == 1) {
                st.outline = size * 0.14;
                st.fill = st.fill_bottom = kInk;
            } else {
                // The offset shifts the starting colour: with 2, the first letter takes the third
                // entry, and the list wraps after six.
                const Rgb c = colours[(i + colour_offset) % 6];
                st.fill = lighten(c, 0.35);
                st.fill_bottom = c;
            }
            // A space paints nothing but still advances x and i, so it uses up a colour and a bob
            // step.
            if (ch != ' ') draw_text(cr, letter, x + w / 2, baseline + bob, st);
            x += w;
            ++i;
        }
    }
}

void sparkle(cairo_t* cr, double x, double y, double s) {
    // A four-pointed star whose inner radius is a quarter of the outer one, which gives long thin
    // points.
    flat_fill(
        cr, [=](cairo_t* c) { star_path(c, x, y, s, s * 0.25, 4, 0, 0.1); }, hex(0xffffff), s * 0.12);
}

void logo(cairo_t* cr, double w, double h) {
    // A soft cloud-shaped badge behind the words.
    panel(cr, w * 0.04, h * 0.06, w * 0.92, h * 0.88, h * 0.3, hex(0xffc2e2), hex(0xfff8ee));
    sticker_text(cr, "Sing &", w * 0.5, h * 0.44, h * 0.3, 0);
    sticker_text(cr, "Color", w * 0.5, h * 0.8, h * 0.34, 2);
    draw_music_note(cr, NoteKind::Beamed, w * 0.12, h * 0.26, h * 0.28, -14, hex(0xff5fa2));
    draw_music_note(cr, NoteKind::Eighth, w * 0.89, h * 0.3, h * 0.24, 12, hex(0x3aa8ff));
    // Paint drops beside "Color".
    const Rgb drops[] = {hex(0xffb020), hex(0x3ccf7a), hex(0x9b6bff)};
    for (int i = 0; i < 3; ++i) {
        // The drops sit at 0.10, 0.14 and 0.18 of the width, the middle one lower by 0.08 of the
        // height.
        const double x = w * (0.1 + i * 0.04), y = h * (0.68 + (i % 2) * 0.08);
        CartoonStyle st;
        st.outline = 6;
        cartoon_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, x, y, h * 0.035, h * 0.035); }, drops[i], st);
    }
    sparkle(cr, w * 0.86, h * 0.72, h * 0.06);
    sparkle(cr, w * 0.2, h * 0.12, h * 0.04);
}

// The first character is the large one in the middle; the other two are the smaller ones at its
// left and right.
struct Theme {
    const char* title;
    const char* subtitle;
    Rgb top, bottom, accent;
    int characters[3];  // character numbers shown on the art
};

// The position in this table has meaning: index 1 gets music notes in the backdrop, index 2 gets
// bubbles, and index 0 gets stars and the "SEE ALL" button. Reordering the entries means changing
// those tests too.
constexpr Theme kThemes[3] = {
    {"More Games", "by Bopz Studio", hex(0x4fa8ff), hex(0x7c6cf2), hex(0xffd93d), {22, 47, 71}},
    {"Sing & Color", "sing, dance and paint!", hex(0xff7eb6), hex(0xffb36b), hex(0x4cd38a), {1, 34, 19}},
    {"Bubble Pals", "pop bubbles with friends", hex(0x2ed3c6), hex(0x3a86ff), hex(0xff7eb6), {58, 13, 102}},
};

void themed_backdrop(cairo_t* cr, const Theme& t, double w, double h, int index) {
    vertical_gradient(cr, 0, 0, w, h, t.top, t.bottom);
    // Light rays and a few bubbles or notes, by app.
    SavedState s(cr);
    set_source(cr, hex(0xffffff, 0.1));
    // Twelve wedges start 30 degrees apart and are 15 degrees wide, so rays and gaps are equal. A
    // length of 2000 reaches past the edges of the 1000 by 600 banner, and the clip set in card
    // trims the rest.
    for (int i = 0; i < 12; ++i) {
        const double a0 = i * kPi / 6, a1 = a0 + kPi / 12;
        cairo_move_to(cr, w / 2, h * 0.45);
        cairo_line_to(cr, w / 2 + 2000 * std::cos(a0), h * 0.45 + 2000 * std::sin(a0));
        cairo_line_to(cr, w / 2 + 2000 * std::cos(a1), h * 0.45 + 2000 * std::sin(a1));
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    // Using the shorter side keeps these shapes the same size on tiles and banners, as it is 600
    // for both.
    const double u = std::min(w, h);
    for (int i = 0; i < 7; ++i) {
        // Seven columns run from 0.08 to 0.92 of the width while the height cycles through three
        // rows: i = 4 gives 0.64 w and 0.22 h.
        const double x = w * (0.08 + 0.14 * i), y = h * (0.12 + 0.1 * (i % 3));
        if (index == 2) {
            flat_fill(
                cr, [=](cairo_t* c) { ellipse_path(c, x, y, u * 0.04, u * 0.04); }, hex(0xffffff, 0.3), 4,
                hex(0xffffff, 0.7));
        } else if (index == 1) {
            draw_music_note(cr, NoteKind::Eighth, x, y, u * 0.09, (i % 2 ? 12 : -12), hex(0xffffff));
        } else {
            flat_fill(
                cr, [=](cairo_t* c) { star_path(c, x, y, u * 0.035, u * 0.015, 5); }, hex(0xfff3a0, 0.9), 0);
        }
    }
}

// Here (x, y) is the top left corner of a square with side size, and all positions below are
// fractions of that square.
void promo_characters(cairo_t* cr, const Theme& t, int index, double x, double y, double size) {
    if (index == 2) {
        // The hero sits in a big soap bubble.
        draw_character_fitted(cr, t.characters[0], x + size * 0.2, y + size * 0.22, size * 0.6);
        SavedState s(cr);
        // Painted after the character, so the translucent film and its rim lie over it. The
        // character's box has the same centre as the bubble, at 0.5 and 0.52 of the size.
        flat_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, x + size * 0.5, y + size * 0.52, size * 0.36, size * 0.36); },
            hex(0xbff6ff, 0.25), 8, hex(0xffffff, 0.9));
        flat_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, x + size * 0.38, y + size * 0.34, size * 0.07, size * 0.04); },
            hex(0xffffff, 0.8), 0);
        for (int k = 1; k < 3; ++k) {
            const double bx = x + size * (k == 1 ? 0.14 : 0.86), by = y + size * (k == 1 ? 0.7 : 0.64);
            // Subtracting half of the 0.2 box centres the small character in its own bubble.
            draw_character_fitted(cr, t.characters[k], bx - size * 0.1, by - size * 0.1, size * 0.2);
            flat_fill(
                cr, [=](cairo_t* c) { ellipse_path(c, bx, by, size * 0.13, size * 0.13); }, hex(0xbff6ff, 0.25), 5,
                hex(0xffffff, 0.9));
        }
        return;
    }
    // The side characters come first so that the middle one overlaps them: their boxes cover 0 to
    // 0.46 and 0.54 to 1 of the width, and its box covers 0.2 to 0.8.
    draw_character_fitted(cr, t.characters[1], x, y + size * 0.3, size * 0.46);
    draw_character_fitted(cr, t.characters[2], x + size * 0.54, y + size * 0.3, size * 0.46);
    draw_character_fitted(cr, t.characters[0], x + size * 0.2, y + size * 0.05, size * 0.6);
}

// A rounded card: the theme's backdrop and `content` clipped inside, an
// ink border round it.
void card(cairo_t* cr, double w, double h, double r, int index, const std::function<void()>& content) {
    {
        SavedState s(cr);
        // Drops any path left from earlier drawing, which would otherwise become part of the clip.
        cairo_new_path(cr);
        rounded_rect_path(cr, 6, 6, w - 12, h - 12, r);
        cairo_clip(cr);
        themed_backdrop(cr, kThemes[index], w, h, index);
        content();
    }
    // Drawn outside the block above, because the clip would cut off the border's outer half. The
    // line is 10 wide on an edge inset by 6, so it ends 1 unit inside the canvas.
    ink_stroke(
        cr, [=](cairo_t* c) { rounded_rect_path(c, 6, 6, w - 12, h - 12, r); }, 10);
}

void tile_content(cairo_t* cr, const Theme& t, double w, double h, int index) {
    promo_characters(cr, t, index, w * 0.1, h * 0.02, w * 0.8);
    // The button comes after the characters and covers their lower part: on a 600 tile their
    // square reaches down to 492 and the button starts at 444.
    pill_button(cr, w * 0.06, h * 0.74, w * 0.88, h * 0.2, h * 0.1, t.accent);
    TextStyle st;
    st.size = h * 0.1;
    st.outline = h * 0.025;
    st.shadow = h * 0.008;
    draw_text(cr, t.title, w / 2, h * 0.875, st);
}

void tile(cairo_t* cr, double w, double h, int index) {
    const Theme& t = kThemes[index];
    card(cr, w, h, w * 0.16, index, [&] { tile_content(cr, t, w, h, index); });
}

void banner_content(cairo_t* cr, const Theme& t, double w, double h, int index) {
    promo_characters(cr, t, index, w * 0.02, h * 0.08, h * 0.9);
    TextStyle title;
    // Long titles shrink to stay clear of the characters on the left.
    title.size = std::min(h * 0.15, w * 0.44 / std::max(1.0, text_width(cr, t.title, 1.0)));
    title.outline = h * 0.035;
    title.shadow = h * 0.012;
    draw_text(cr, t.title, w * 0.71, h * 0.36, title);
    TextStyle sub;
    sub.size = h * 0.065;
    sub.outline = h * 0.02;
    sub.fill = sub.fill_bottom = hex(0xfff7d6);
    draw_text(cr, t.subtitle, w * 0.7, h * 0.5, sub);
    // The button's middle is at 0.52 + 0.36 / 2 = 0.7 of the width, the x used for its label.
    pill_button(cr, w * 0.52, h * 0.6, w * 0.36, h * 0.22, h * 0.11, t.accent);
    TextStyle play;
    play.size = h * 0.1;
    play.outline = h * 0.025;
    draw_text(cr, index == 0 ? "SEE ALL" : "PLAY", w * 0.7, h * 0.74, play);
}

void banner(cairo_t* cr, double w, double h, int index) {
    const Theme& t = kThemes[index];
    card(cr, w, h, h * 0.12, index, [&] { banner_content(cr, t, w, h, index); });
}

}  // namespace

std::vector<ArtItem> promo_items() {
    std::vector<ArtItem> items;
    items.push_back({"UI/Logo.png", 1000, 560, logo});
    // The same number picks the theme and names both files. The callbacks copy i because they are
    // stored in the returned list and run after the loop variable is gone.
    for (int i = 0; i < 3; ++i) {
        items.push_back({"Ortak/digerUygulamalar/" + std::to_string(i) + ".png", 600, 600,
                         [i](cairo_t* c, double w, double h) { tile(c, w, h, i); }});
        items.push_back({"Ortak/uygulamaCikisReklamlar/yeniReklam" + std::to_string(i) + ".png", 1000, 600,
                         [i](cairo_t* c, double w, double h) { banner(c, w, h, i); }});
    }
    return items;
}

}  // namespace gen_art
