/*
 * Paints four full-screen pictures back to front: a vertical gradient first, then layers of shapes
 * that partly cover what came before. background_items pairs each draw function with its path and
 * size. Random-looking positions come from scatter, which depends only on seed, index and salt, so
 * a picture comes out the same on each run. The layers use different seeds, 1 to 7, so their
 * patterns do not line up.
 */
#include "backgrounds.h"

#include <cmath>

#include "art_canvas.h"
#include "character_look.h"
#include "draw.h"
#include "music_note.h"
#include "ui_parts.h"

namespace gen_art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The draw functions use these instead of their w and h arguments, so the sizes in
// background_items have to match.
constexpr int kWidth = 1080, kHeight = 1920;

// Deterministic scatter: value in [0, 1) for (seed, index, salt).
double scatter(unsigned seed, int index, unsigned salt) {
    // Multiplying by 1000 keeps the seeds apart as long as index stays below 1000: seed 1 covers
    // 1000 to 1999, seed 2 starts at 2000.
    return (mix_hash(static_cast<unsigned long long>(seed) * 1000 + index, salt) % 100000) / 100000.0;
}

void sun_rays(cairo_t* cr, double cx, double cy, int rays, double alpha) {
    SavedState s(cr);
    set_source(cr, hex(0xffffff, alpha));
    for (int i = 0; i < rays; ++i) {
        // Each ray fills half of its step: with 18 rays the step is 20 degrees, a 10 degree wedge
        // and a 10 degree gap. The length of 3000 reaches past the picture's corners.
        const double a0 = i * 2 * kPi / rays, a1 = a0 + kPi / rays;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 3000 * std::cos(a0), cy + 3000 * std::sin(a0));
        cairo_line_to(cr, cx + 3000 * std::cos(a1), cy + 3000 * std::sin(a1));
        cairo_close_path(cr);
    }
    // One fill for all wedges keeps the alpha even where they meet at the centre.
    cairo_fill(cr);
}

void cloud(cairo_t* cr, double x, double y, double s) {
    auto shape = [=](cairo_t* c) {
        ellipse_path(c, x, y, 110 * s, 60 * s);
        ellipse_path(c, x - 80 * s, y + 15 * s, 70 * s, 45 * s);
        ellipse_path(c, x + 85 * s, y + 12 * s, 75 * s, 48 * s);
        ellipse_path(c, x - 20 * s, y - 40 * s, 70 * s, 55 * s);
    };
    SavedState st(cr);
    // With the winding rule the overlapping puffs fill as one solid shape; even-odd would leave
    // holes where two of them overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The stroke follows each puff, also where it crosses another. The white fill drawn next hides
    // those inner lines and leaves a rim around the whole cloud.
    ink_stroke(cr, shape, 14 * s, hex(0xbfe4ff, 0.8));
    flat_fill(cr, shape, hex(0xffffff, 0.95), 0);
}

void confetti(cairo_t* cr, unsigned seed, int count, double y0, double y1, double alpha) {
    const Rgb colours[] = {hex(0xff7eb6), hex(0xffd93d), hex(0x4fc3f7), hex(0x4cd38a), hex(0xb57cf2), hex(0xff9f43)};
    for (int i = 0; i < count; ++i) {
        const double x = scatter(seed, i, 1) * kWidth;
        const double y = y0 + scatter(seed, i, 2) * (y1 - y0);
        const double size = 14 + scatter(seed, i, 3) * 22;
        // Because 3 divides 6, a colour stays with one shape: indexes 0 and 3 are stars, 1 and 4
        // discs, 2 and 5 strips.
        const Rgb c = with_alpha(colours[i % 6], alpha);
        switch (i % 3) {
            case 0:
                flat_fill(
                    cr, [=](cairo_t* p) { star_path(p, x, y, size, size * 0.45, 5, scatter(seed, i, 4) * 70); }, c, 0);
                break;
            case 1:
                flat_fill(
                    cr, [=](cairo_t* p) { ellipse_path(p, x, y, size * 0.55, size * 0.55); }, c, 0);
                break;
            default: {
                SavedState s(cr);
                cairo_translate(cr, x, y);
                // Half a turn covers every direction, since a strip looks the same upside down.
                cairo_rotate(cr, scatter(seed, i, 5) * kPi);
                flat_fill(
                    cr,
                    [=](cairo_t* p) {
                        rounded_rect_path(p, -size * 0.6, -size * 0.22, size * 1.2, size * 0.44, size * 0.2);
                    },
                    c, 0);
            }
        }
    }
}

void notes(cairo_t* cr, unsigned seed, int count, double alpha) {
    const Rgb colours[] = {hex(0xffffff), hex(0xfff3a0), hex(0xffd1ec)};
    const NoteKind kinds[] = {NoteKind::Eighth, NoteKind::Beamed, NoteKind::Quarter};
    for (int i = 0; i < count; ++i) {
        // The margins keep note positions within 60 to 1020 across and 80 to 1840 down.
        const double x = 60 + scatter(seed, i, 11) * (kWidth - 120);
        const double y = 80 + scatter(seed, i, 12) * (kHeight - 160);
        SavedState s(cr);
        // The note is drawn opaque into a group and faded as a whole. Drawing its parts with alpha
        // directly would show darker or lighter patches where they overlap.
        cairo_push_group(cr);
        draw_music_note(cr, kinds[i % 3], x, y, 60 + scatter(seed, i, 13) * 50, -25 + scatter(seed, i, 14) * 50,
                        colours[i % 3]);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
}

void hills(cairo_t* cr, double top, const Rgb& back, const Rgb& front) {
    flat_fill(
        cr,
        [=](cairo_t* c) {
            cairo_move_to(c, 0, top + 80);
            cairo_curve_to(c, 250, top - 60, 520, top + 10, 700, top + 60);
            cairo_curve_to(c, 860, top + 100, 980, top - 20, kWidth, top + 20);
            // Both hills run down to the bottom corners so that no sky shows beneath them. The
            // back hill comes first, as the front one covers its lower part.
            cairo_line_to(c, kWidth, kHeight);
            cairo_line_to(c, 0, kHeight);
            cairo_close_path(c);
        },
        back, 10, darken(back, 0.25));
    flat_fill(
        cr,
        [=](cairo_t* c) {
            cairo_move_to(c, 0, top + 220);
            cairo_curve_to(c, 300, top + 120, 620, top + 260, kWidth, top + 160);
            cairo_line_to(c, kWidth, kHeight);
            cairo_line_to(c, 0, kHeight);
            cairo_close_path(c);
        },
        front, 10, darken(front, 0.25));
    // Little flowers on the front hill.
    for (int i = 0; i < 9; ++i) {
        // Slots are 120 apart and the shift is below 40, so neighbours keep at least 80 between
        // centres, while a flower is about 56 wide. Starting 330 below top keeps them under the
        // edge of the front hill, whose control points go no lower than top + 260.
        const double x = 60 + i * 120 + scatter(7, i, 1) * 40, y = top + 330 + scatter(7, i, 2) * 200;
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * kPi / 5;
            flat_fill(
                cr, [=](cairo_t* c) { ellipse_path(c, x + 16 * std::cos(a), y + 16 * std::sin(a), 12, 12); },
                i % 2 ? hex(0xffffff) : hex(0xffb3d9), 4, hex(0x2b1d3a, 0.5));
        }
        // Drawn after the petals to cover the place where they meet.
        flat_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, x, y, 10, 10); }, hex(0xffd93d), 4, hex(0x2b1d3a, 0.5));
    }
}

void home(cairo_t* cr, double, double) {
    vertical_gradient(cr, 0, 0, kWidth, kHeight, hex(0x6fd3ff), hex(0xffd6f0));
    sun_rays(cr, kWidth / 2.0, 760, 18, 0.12);
    cloud(cr, 200, 260, 1.1);
    cloud(cr, 860, 420, 0.9);
    cloud(cr, 520, 130, 0.7);
    cloud(cr, 150, 1050, 0.8);
    cloud(cr, 930, 1180, 0.75);
    confetti(cr, 1, 26, 500, 1400, 0.85);
    hills(cr, 1480, hex(0x8fe388), hex(0x5fd17a));
}

void list(cairo_t* cr, double, double) {
    vertical_gradient(cr, 0, 0, kWidth, kHeight, hex(0xb9a5ff), hex(0xffc2e2));
    // Soft polka dots.
    for (int row = 0; row < 17; ++row) {
        for (int col = 0; col < 9; ++col) {
            // Odd rows move by about half a column. Column 8 of an even row lands on x 1080 and
            // row 16 on y 1920, so the pattern runs right up to the edges.
            const double x = col * 135 + (row % 2) * 67, y = row * 120;
            flat_fill(
                cr, [=](cairo_t* c) { ellipse_path(c, x, y, 22, 22); }, hex(0xffffff, 0.16), 0);
        }
    }
    notes(cr, 2, 14, 0.35);
    confetti(cr, 3, 20, 0, kHeight, 0.35);
}

void curtain(cairo_t* cr, double side) {
    // side is -1 for the left curtain and 1 for the right. Subtracting side * n always moves
    // towards the middle: 220 gives x 220 on the left and 860 on the right.
    const double x0 = side < 0 ? 0 : kWidth;
    const Rgb red = hex(0xe8395f);
    auto drape = [=](cairo_t* c) {
        cairo_move_to(c, x0, 0);
        cairo_line_to(c, x0 - side * 220, 0);
        cairo_curve_to(c, x0 - side * 190, 600, x0 - side * 60, 1000, x0 - side * 120, 1500);
        cairo_line_to(c, x0, 1500);
        cairo_close_path(c);
    };
    CartoonStyle st;
    st.outline = 12;
    st.highlight = 0;
    cartoon_fill(cr, drape, red, st);
    SavedState s(cr);
    cairo_new_path(cr);
    drape(cr);
    // The folds sway beyond the drape's edge, so they are clipped to it. The clip comes after
    // cartoon_fill, which would otherwise lose the outer half of its outline, and ends with the
    // saved state.
    cairo_clip(cr);
    for (int k = 0; k < 4; ++k) {
        const double x = x0 - side * (30 + k * 55);
        ink_stroke(
            cr,
            [=](cairo_t* c) {
                cairo_move_to(c, x, 0);
                cairo_curve_to(c, x + side * 10, 600, x + side * 60, 1000, x + side * 20, 1500);
            },
            16, with_alpha(darken(red, 0.35), 0.5));
    }
}

void play(cairo_t* cr, double, double) {
    vertical_gradient(cr, 0, 0, kWidth, kHeight, hex(0x5a3ec8), hex(0xff86c8));
    // Spotlights from above onto the stage.
    for (int i = 0; i < 3; ++i) {
        // Tops stand at 200, 540 and 880, feet at 420, 540 and 660, so the beams lean inwards and
        // overlap at the stage. Each widens from 80 to 520.
        const double top_x = 200 + i * 340, foot_x = 540 + (i - 1) * 120;
        SavedState s(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 1500);
        add_stop(p, 0, hex(0xffffff, 0.35));
        add_stop(p, 1, hex(0xffffff, 0.02));
        cairo_set_source(cr, p);
        cairo_move_to(cr, top_x - 40, 0);
        cairo_line_to(cr, top_x + 40, 0);
        cairo_line_to(cr, foot_x + 260, 1500);
        cairo_line_to(cr, foot_x - 260, 1500);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    confetti(cr, 4, 30, 120, 1300, 0.7);
    // The stage floor.
    flat_fill(
        cr, [](cairo_t* c) { ellipse_path(c, kWidth / 2.0, 1700, 820, 330); }, hex(0xffb45e), 14,
        darken(hex(0xffb45e), 0.4));
    // The floor is drawn after the beams because it hides their straight lower ends at y 1500.
    flat_fill(
        cr, [](cairo_t* c) { ellipse_path(c, kWidth / 2.0, 1680, 640, 220); }, hex(0xffc97f), 0);
    flat_fill(
        cr, [](cairo_t* c) { ellipse_path(c, kWidth / 2.0, 1560, 360, 70); }, hex(0xffffff, 0.35), 0);
    curtain(cr, -1);
    curtain(cr, 1);
    // Valance across the top.
    CartoonStyle st;
    st.outline = 12;
    st.highlight = 0;
    cartoon_fill(
        cr,
        [](cairo_t* c) {
            // Starting 20 outside the picture keeps the outline off the top and side edges. The
            // valance comes after the curtains to cover their upper ends.
            cairo_move_to(c, -20, -20);
            cairo_line_to(c, kWidth + 20, -20);
            cairo_line_to(c, kWidth + 20, 120);
            for (int k = 6; k > 0; --k) {
                // Scallops run from right to left, 180 wide: k = 6 goes from the right side to x
                // 900 around a middle of 990. Their lowest point is y 180, as the curve does not
                // reach its control points at 200.
                const double x1 = (k - 1) * kWidth / 6.0, xm = (k - 0.5) * kWidth / 6.0;
                cairo_curve_to(c, xm + 60, 200, xm - 60, 200, x1, 120);
            }
            cairo_line_to(c, -20, 120);
            cairo_close_path(c);
        },
        hex(0xc92a52), st);
    for (int k = 0; k < 6; ++k) {
        // The middle of each scallop: 90, 270 and so on up to 990.
        const double x = (k + 0.5) * kWidth / 6.0;
        flat_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, x, 150, 16, 16); }, hex(0xffc933), 6);
    }
}

void loading(cairo_t* cr, double, double) {
    vertical_gradient(cr, 0, 0, kWidth, kHeight, hex(0xffd36e), hex(0xff8fb1));
    // Even discs have alpha 0 and add nothing, so the odd ones build the glow in steps: five
    // layers lie over the centre out to radius 150, four from there to 450, and just the largest
    // beyond 1050.
    for (int k = 9; k >= 1; --k) {
        flat_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, kWidth / 2.0, kHeight / 2.0, k * 150, k * 150); },
            k % 2 ? hex(0xffffff, 0.1) : hex(0xffffff, 0.0), 0);
    }
    for (int i = 0; i < 16; ++i) {
        const double x = scatter(5, i, 1) * kWidth, y = scatter(5, i, 2) * kHeight, r = 20 + scatter(5, i, 3) * 50;
        flat_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, x, y, r, r); }, hex(0xffffff, 0.25), 5, hex(0xffffff, 0.6));
        // A small glint up and to the left of the centre makes the disc look like a bubble; it
        // scales with r.
        flat_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, x - r * 0.35, y - r * 0.35, r * 0.2, r * 0.14); }, hex(0xffffff, 0.7),
            0);
    }
    confetti(cr, 6, 24, 0, kHeight, 0.6);
}

}  // namespace

std::vector<ArtItem> background_items() {
    return {
        {"UI/Backgrounds/Home.png", kWidth, kHeight, home},
        {"UI/Backgrounds/List.png", kWidth, kHeight, list},
        {"UI/Backgrounds/Play.png", kWidth, kHeight, play},
        {"UI/Backgrounds/Loading.png", kWidth, kHeight, loading},
    };
}

}  // namespace gen_art
