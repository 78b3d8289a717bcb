/*
 * Builds the list of app pictures to generate: stars, arrows, buttons, icons, the lock badge, and
 * popup and progress parts. Each item pairs an output path and a pixel size with a function that
 * draws at that size, so the picture functions place things mostly by fractions of w and h.
 * app_art_jobs fills the list from small tables, appends the background and promo items, and hands
 * everything to jobs_for with the content folder.
 */
#include "app_art.h"

#include <string>

#include "art_canvas.h"
#include "art_item.h"
#include "backgrounds.h"
#include "draw.h"
#include "glyph.h"
#include "promo_art.h"
#include "ui_parts.h"

namespace gen_art {

namespace {

constexpr Rgb kGold = hex(0xffc933);

struct Named {
    const char* name;
    Rgb colour;
};

// Both states use the same shape and the same outline width, 9.6 at 160 pixels, so one picture can
// replace the other without the star moving or changing size.
void star_picture(cairo_t* cr, double w, double h, bool filled) {
    auto shape = [=](cairo_t* c) { star_path(c, w / 2, h * 0.53, w * 0.46, w * 0.22, 5, 0, 0.22); };
    if (!filled) {
        CartoonStyle st;
        st.outline = w * 0.06;
        st.highlight = 0.35;
        st.shade = 0.12;
        cartoon_fill(cr, shape, hex(0xe4def0), st);
        return;
    }
    CartoonStyle st;
    st.outline = w * 0.06;
    st.highlight = 0.7;
    st.shade = 0.2;
    cartoon_fill(cr, shape, kGold, st);
    // A twinkle beside the star.
    flat_fill(
        cr, [=](cairo_t* c) { star_path(c, w * 0.82, h * 0.16, w * 0.1, w * 0.025, 4, 0, 0.1); }, hex(0xffffff),
        w * 0.02);
}

void arrow_picture(cairo_t* cr, double w, double h, Glyph glyph, const Rgb& colour, bool active) {
    round_button(cr, w / 2, h / 2, w * 0.45, active ? lighten(colour, 0.15) : colour, active);
    // The glyph sits 2% of the width above the centre; at 220 pixels that is 4.4. An active
    // arrow's glyph grows from 101.2 to 110.
    draw_glyph(cr, glyph, w / 2, h / 2 - w * 0.02, w * (active ? 0.5 : 0.46), active ? hex(0xfff7c2) : hex(0xffffff));
}

void icon_picture(cairo_t* cr, double w, double h, Glyph glyph, const Rgb& colour) {
    round_button(cr, w / 2, h / 2, w * 0.47, colour, false);
    draw_glyph(cr, glyph, w / 2, h / 2 - w * 0.02, w * 0.48);
}

void video_lock(cairo_t* cr, double w, double h) {
    const Rgb red = hex(0xff4d6d);
    pill_button(cr, w * 0.06, h * 0.14, w * 0.8, h * 0.62, h * 0.16, red);
    draw_glyph(cr, Glyph::Play, w * 0.46, h * 0.42, w * 0.34);
    // Painted after the pill because it overlaps the pill's lower right corner: the pill ends at
    // 0.86 w and 0.76 h, and this badge is centred on 0.76 w and 0.74 h.
    round_button(cr, w * 0.76, h * 0.74, w * 0.22, kGold, false);
    draw_glyph(cr, Glyph::Lock, w * 0.76, h * 0.73, w * 0.22);
}

void progress_frame(cairo_t* cr, double w, double h) {
    // A stroke is centred on its path, so insetting the path by o / 2 puts the border's outer edge
    // on the picture's edge. At 820 x 90, o is 9 and the dark trough measures 791.2 x 61.2, just
    // over the 790 x 60 of the fill picture; change the two together.
    const double o = h * 0.1;
    flat_fill(
        cr, [=](cairo_t* c) { rounded_rect_path(c, o / 2, o / 2, w - o, h - o, (h - o) / 2); }, hex(0xffffff), o);
    flat_fill(
        cr, [=](cairo_t* c) { rounded_rect_path(c, o * 1.6, o * 1.6, w - o * 3.2, h - o * 3.2, (h - o * 3.2) / 2); },
        hex(0x5b4a7a, 0.35), 0);
}

void progress_fill(cairo_t* cr, double w, double h) {
    auto bar = [=](cairo_t* c) { rounded_rect_path(c, 0, 0, w, h, h / 2); };
    // The rounded clip stays in force to the end of the function, so paint, stripes and gloss can
    // overrun the bar's ends without showing.
    SavedState s(cr);
    cairo_new_path(cr);
    bar(cr);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    add_stop(p, 0, hex(0x3ddc97));
    add_stop(p, 0.5, hex(0x9be15d));
    add_stop(p, 1, hex(0xffd93d));
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // The cairo context keeps its own reference to the source, so this drops only the one taken at
    // creation.
    cairo_pattern_destroy(p);
    // Candy stripes and a gloss line.
    set_source(cr, hex(0xffffff, 0.22));
    // With h = 60, stripes are 30 wide, lean 30 to the right and repeat every 66. They never
    // overlap, so gathering them in one path and filling once gives an even tint.
    for (double x = -h; x < w + h; x += h * 1.1) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h * 0.5, h);
        cairo_line_to(cr, x + h, 0);
        cairo_line_to(cr, x + h * 0.5, 0);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    flat_fill(
        cr, [=](cairo_t* c) { rounded_rect_path(c, h * 0.3, h * 0.14, w - h * 0.6, h * 0.26, h * 0.13); },
        hex(0xffffff, 0.45), 0);
}

// Plain enough to 9-slice: only the border and a soft inner fill.
void popup_frame(cairo_t* cr, double w, double h) { panel(cr, 0, 0, w, h, 70, hex(0x8f6bff), hex(0xfff4e0)); }

void ribbon(cairo_t* cr, double w, double h) {
    const Rgb red = hex(0xff5a7a);
    CartoonStyle st;
    st.outline = 8;
    st.highlight = 0;
    for (double side : {-1.0, 1.0}) {
        // x is the outer edge and side points outwards, so subtracting side times a length always
        // moves inwards. At 800 wide the left tail runs from 16 to 160 with its notch at 64.
        const double x = side < 0 ? 0 : w;
        cartoon_fill(
            cr,
            [=](cairo_t* c) {
                cairo_move_to(c, x - side * w * 0.02, h * 0.35);
                cairo_line_to(c, x - side * w * 0.2, h * 0.35);
                cairo_line_to(c, x - side * w * 0.2, h * 0.92);
                cairo_line_to(c, x - side * w * 0.02, h * 0.92);
                cairo_line_to(c, x - side * w * 0.08, h * 0.63);
                cairo_close_path(c);
            },
            darken(red, 0.2), st);
    }
    // Comes last to cover the tails' inner ends: at 800 wide it starts at 80, while the left tail
    // reaches 160.
    pill_button(cr, w * 0.1, h * 0.08, w * 0.8, h * 0.72, h * 0.2, red);
}

}  // namespace

std::vector<Job> app_art_jobs(const std::filesystem::path& content_dir) {
    std::vector<ArtItem> items;
    items.push_back(
        {"Sprites/Yildiz/Yildiz1.png", 160, 160, [](cairo_t* c, double w, double h) { star_picture(c, w, h, false); }});
    items.push_back(
        {"Sprites/Yildiz/Yildiz2.png", 160, 160, [](cairo_t* c, double w, double h) { star_picture(c, w, h, true); }});

    const struct {
        const char* name;
        Glyph glyph;
        Rgb colour;
    } arrows[] = {{"Up", Glyph::ArrowUp, hex(0x4cd38a)},
                  {"Down", Glyph::ArrowDown, hex(0x4d9cff)},
                  {"Left", Glyph::ArrowLeft, hex(0xff9f43)},
                  {"Right", Glyph::ArrowRight, hex(0xff6fae)}};
    for (const auto& a : arrows) {
        for (bool active : {false, true}) {
            // Copies captured by value let the drawing function outlive the table, which is local
            // to this function.
            const Glyph g = a.glyph;
            const Rgb col = a.colour;
            items.push_back({std::string("UI/Arrows/") + a.name + (active ? "_Active.png" : "_Idle.png"), 220, 220,
                             [=](cairo_t* c, double w, double h) { arrow_picture(c, w, h, g, col, active); }});
        }
    }

    const Named buttons[] = {{"Green", hex(0x4cd38a)},  {"Blue", hex(0x4d9cff)},   {"Orange", hex(0xff9f43)},
                             {"Pink", hex(0xff6fae)},   {"Purple", hex(0x9b6bff)}, {"Red", hex(0xff5a5f)},
                             {"Yellow", hex(0xffcf3d)}, {"White", hex(0xf4f4f8)}};
    for (const Named& b : buttons) {
        const Rgb col = b.colour;
        items.push_back({std::string("UI/Buttons/") + b.name + ".png", 480, 160,
                         [=](cairo_t* c, double w, double h) { pill_button(c, 0, 0, w, h, h * 0.42, col); }});
    }
    // A white card for the character list buttons: the list tints it.
    items.push_back({"UI/Buttons/Card.png", 300, 300,
                     [](cairo_t* c, double w, double h) { pill_button(c, 0, 0, w, h, w * 0.16, hex(0xffffff)); }});

    const struct {
        const char* name;
        Glyph glyph;
        Rgb colour;
    } icons[] = {{"Back", Glyph::Back, hex(0xff9f43)},
                 {"Settings", Glyph::Settings, hex(0x9b6bff)},
                 {"Home", Glyph::Home, hex(0x4d9cff)},
                 {"Share", Glyph::Share, hex(0x4cd38a)},
                 {"MusicOn", Glyph::MusicOn, hex(0xff6fae)},
                 {"MusicOff", Glyph::MusicOff, hex(0xa7a3b8)},
                 {"LongSoundOn", Glyph::LongSoundOn, hex(0x2ec4b6)},
                 {"LongSoundOff", Glyph::LongSoundOff, hex(0xa7a3b8)},
                 {"Close", Glyph::Close, hex(0xff5a5f)},
                 {"Play", Glyph::Play, hex(0x4cd38a)},
                 {"Rate", Glyph::Star, hex(0xffb930)},
                 {"MoreGames", Glyph::Grid, hex(0x4fc3f7)}};
    for (const auto& i : icons) {
        const Glyph g = i.glyph;
        const Rgb col = i.colour;
        items.push_back({std::string("UI/Icons/") + i.name + ".png", 180, 180,
                         [=](cairo_t* c, double w, double h) { icon_picture(c, w, h, g, col); }});
    }

    items.push_back({"UI/VideoLock.png", 160, 160, video_lock});
    items.push_back({"UI/Popup/Frame.png", 900, 1100, popup_frame});
    items.push_back({"UI/Popup/Ribbon.png", 800, 180, ribbon});
    items.push_back({"UI/Progress/Frame.png", 820, 90, progress_frame});
    // Smaller than the frame by 30 each way, which leaves a 15 pixel margin all round when
    // centred.
    items.push_back({"UI/Progress/Fill.png", 790, 60, progress_fill});

    for (const ArtItem& b : background_items()) items.push_back(b);
    for (const ArtItem& p : promo_items()) items.push_back(p);
    return jobs_for(items, content_dir);
}

}  // namespace gen_art
