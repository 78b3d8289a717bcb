/*
 * Paints wearable items onto a cairo character in layers, where later shapes cover the joins and
 * raw ends of earlier ones. The look picks the item and its colours, and the body geometry says
 * where it sits. Hats share one small coordinate space that draw_head_wear moves and scales onto
 * the head; y grows downwards, so negative y is up. Headphones and the extras work in body
 * coordinates instead. Body and face extras are chosen by the same field, so a character gets at
 * most one of them.
 */
#include "accessories.h"

#include <algorithm>
#include <cmath>

#include "art_canvas.h"
#include "draw.h"

namespace gen_art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kGold = hex(0xffc933);
constexpr Rgb kWhite = hex(0xffffff);
constexpr Rgb kLeaf = hex(0x5ccf5c);

CartoonStyle wear_style(double outline = 8) {
    CartoonStyle s;
    s.outline = outline;
    s.highlight = 0.45;
    s.shade_offset = 0.1;
    return s;
}

void top_hat(cairo_t* cr, const CharacterLook& look) {
    const Rgb hat = mix(darken(look.wear, 0.55), hex(0x2b1d3a), 0.3);
    cartoon_fill(
        cr, [](cairo_t* c) { rounded_rect_path(c, -48, -96, 96, 104, 12); }, hat, wear_style());
    flat_fill(
        cr, [](cairo_t* c) { cairo_rectangle(c, -48, -24, 96, 20); }, look.wear2, 7);
    // The brim is centred on y = 8, where the crown ends, so painting it last hides the crown's
    // lower edge.
    cartoon_fill(
        cr, [](cairo_t* c) { ellipse_path(c, 0, 8, 80, 17); }, hat, wear_style());
}

void party_hat(cairo_t* cr, const CharacterLook& look) {
    SavedState s(cr);
    cairo_rotate(cr, 0.2);
    auto cone = [](cairo_t* c) {
        cairo_move_to(c, -50, 12);
        cairo_curve_to(c, -30, -40, -10, -90, 0, -122);
        cairo_curve_to(c, 10, -90, 30, -40, 50, 12);
        cairo_curve_to(c, 20, 20, -20, 20, -50, 12);
        cairo_close_path(c);
    };
    cartoon_fill_decorated(cr, cone, look.wear, wear_style(), [&] {
        // Stripes sit at y = -20, -56 and -92, each 16 tall and rising 30 from left to right. They
        // span -70 to 70, past the cone's widest 50 on each side, so they cross it fully at every
        // height.
        for (int k = 0; k < 3; ++k) {
            const double y = -20 - k * 36;
            flat_fill(
                cr,
                [=](cairo_t* c) {
                    polygon_path(c, {{-70, y + 20}, {70, y - 10}, {70, y - 26}, {-70, y + 4}});
                },
                look.wear2, 0);
        }
    });
    cartoon_fill(
        cr, [](cairo_t* c) { ellipse_path(c, 0, -124, 18, 18); }, kGold, wear_style(7));
}

void crown(cairo_t* cr, const CharacterLook& look) {
    auto shape = [](cairo_t* c) {
        cairo_move_to(c, -62, 12);
        cairo_line_to(c, -66, -58);
        cairo_line_to(c, -34, -26);
        cairo_line_to(c, 0, -72);
        cairo_line_to(c, 34, -26);
        cairo_line_to(c, 66, -58);
        cairo_line_to(c, 62, 12);
        cairo_curve_to(c, 20, 20, -20, 20, -62, 12);
        cairo_close_path(c);
    };
    cartoon_fill(cr, shape, kGold, wear_style());
    for (double x : {-66.0, 0.0, 66.0}) {
        // Puts each ball 2 above its tip: the middle tip is at -72, the outer ones at -58.
        const double y = x == 0 ? -74 : -60;
        cartoon_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, x, y, 11, 11); }, kGold, wear_style(6));
    }
    cartoon_fill(
        cr, [](cairo_t* c) { ellipse_path(c, 0, -8, 14, 14); }, look.wear, wear_style(6));
    for (double x : {-36.0, 36.0}) {
        cartoon_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, x, -2, 9, 9); }, look.wear2, wear_style(5));
    }
}

void bow(cairo_t* cr, const CharacterLook& look) {
    SavedState s(cr);
    cairo_translate(cr, 44, 10);
    cairo_rotate(cr, 0.35);
    // side mirrors the loop by negating x alone. Both loops start and end at the origin, where the
    // knot drawn afterwards covers the join.
    for (double side : {-1.0, 1.0}) {
        cartoon_fill(
            cr,
            [=](cairo_t* c) {
                cairo_move_to(c, 0, 0);
                cairo_curve_to(c, side * 30, -52, side * 78, -36, side * 70, 0);
                cairo_curve_to(c, side * 78, 36, side * 30, 52, 0, 0);
                cairo_close_path(c);
            },
            look.wear, wear_style());
    }
    cartoon_fill(
        cr, [](cairo_t* c) { ellipse_path(c, 0, 0, 18, 20); }, lighten(look.wear, 0.15), wear_style(7));
}

void antennae(cairo_t* cr, const CharacterLook& look) {
    for (double side : {-1.0, 1.0}) {
        auto stalk = [=](cairo_t* c) {
            cairo_move_to(c, side * 22, 14);
            cairo_curve_to(c, side * 22, -30, side * 50, -50, side * 50, -84);
        };
        // The same path is stroked twice: 16 wide in ink, then 6 wide in colour, which leaves (16
        // - 6) / 2 = 5 of ink on each side. In the opposite order the ink would hide the colour.
        ink_stroke(cr, stalk, 16);
        ink_stroke(cr, stalk, 6, darken(look.body, 0.2));
        cartoon_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, side * 50, -92, 20, 20); }, look.wear, wear_style(7));
    }
}

void beanie(cairo_t* cr, const CharacterLook& look) {
    auto dome = [](cairo_t* c) {
        cairo_move_to(c, -64, 6);
        cairo_curve_to(c, -64, -80, 64, -80, 64, 6);
        cairo_close_path(c);
    };
    cartoon_fill(cr, dome, look.wear, wear_style());
    for (double x : {-34.0, 0.0, 34.0}) {
        // Each rib starts at half its final x, so the three fan out towards the cuff. The pom-pom
        // covers their tops at y = -56 and the cuff, from -10 to 20, covers their ends at 0.
        ink_stroke(
            cr,
            [=](cairo_t* c) {
                cairo_move_to(c, x * 0.5, -56);
                cairo_curve_to(c, x * 0.9, -30, x, -10, x, 0);
            },
            4, with_alpha(kInk, 0.4));
    }
    cartoon_fill(
        cr, [](cairo_t* c) { ellipse_path(c, 0, -66, 22, 20); }, lighten(look.wear2, 0.3), wear_style(7));
    cartoon_fill(
        cr, [](cairo_t* c) { rounded_rect_path(c, -70, -10, 140, 30, 14); }, look.wear2, wear_style());
}

void flower(cairo_t* cr, const CharacterLook& look) {
    SavedState s(cr);
    cairo_translate(cr, 46, 12);
    cartoon_fill(
        cr, [](cairo_t* c) { ellipse_path(c, -26, 16, 22, 10); }, kLeaf, wear_style(6));
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3;
        cartoon_fill(
            cr,
            [=](cairo_t* c) {
                // Cairo's save and restore cover the transform but not the path, so the rotated
                // petal stays in the path while the rotation is undone. Without the restore, each
                // use of this path function would turn the drawing further.
                SavedState p(c);
                cairo_rotate(c, a);
                ellipse_path(c, 0, -24, 15, 21);
            },
            lighten(look.wear, 0.35), wear_style(6));
    }
    cartoon_fill(
        cr, [](cairo_t* c) { ellipse_path(c, 0, 0, 16, 16); }, kGold, wear_style(6));
}

void cap(cairo_t* cr, const CharacterLook& look) {
    cartoon_fill(
        cr, [](cairo_t* c) { ellipse_path(c, 46, 6, 58, 15); }, look.wear2, wear_style());
    auto dome = [](cairo_t* c) {
        cairo_move_to(c, -62, 8);
        cairo_curve_to(c, -62, -76, 62, -76, 62, 8);
        cairo_curve_to(c, 30, 14, -30, 14, -62, 8);
        cairo_close_path(c);
    };
    cartoon_fill(cr, dome, look.wear, wear_style());
    cartoon_fill(
        cr, [](cairo_t* c) { ellipse_path(c, 0, -56, 10, 7); }, look.wear2, wear_style(5));
    flat_fill(
        cr, [](cairo_t* c) { star_path(c, 0, -22, 16, 7, 5); }, kWhite, 4);
}

void propeller(cairo_t* cr, const CharacterLook& look) {
    ink_stroke(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 0, -40);
            cairo_line_to(c, 0, -74);
        },
        12);
    cartoon_fill(
        cr, [](cairo_t* c) { ellipse_path(c, -34, -78, 36, 11); }, look.wear2, wear_style(6));
    cartoon_fill(
        cr, [](cairo_t* c) { ellipse_path(c, 34, -78, 36, 11); }, kGold, wear_style(6));
    cartoon_fill(
        cr, [](cairo_t* c) { ellipse_path(c, 0, -78, 9, 9); }, look.wear, wear_style(5));
    // The dome's top lies at 0.25 * 8 + 0.75 * -58 = -41.5, just above the shaft's foot at -40, so
    // it has to be painted after the shaft to hide that foot.
    auto dome = [](cairo_t* c) {
        cairo_move_to(c, -56, 8);
        cairo_curve_to(c, -56, -58, 56, -58, 56, 8);
        cairo_curve_to(c, 30, 14, -30, 14, -56, 8);
        cairo_close_path(c);
    };
    cartoon_fill_decorated(cr, dome, look.wear, wear_style(), [&] {
        flat_fill(
            cr, [](cairo_t* c) { cairo_rectangle(c, -14, -60, 28, 80); }, look.wear2, 0);
    });
}

void sprout(cairo_t* cr) {
    ink_stroke(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 0, 14);
            cairo_curve_to(c, 0, -10, 6, -30, 0, -50);
        },
        16);
    ink_stroke(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 0, 14);
            cairo_curve_to(c, 0, -10, 6, -30, 0, -50);
        },
        7, darken(kLeaf, 0.1));
    for (double side : {-1.0, 1.0}) {
        cartoon_fill(
            cr,
            [=](cairo_t* c) {
                cairo_move_to(c, 0, -48);
                cairo_curve_to(c, side * 14, -86, side * 60, -80, side * 66, -64);
                cairo_curve_to(c, side * 50, -40, side * 14, -38, 0, -48);
                cairo_close_path(c);
            },
            kLeaf, wear_style(7));
    }
}

void halo(cairo_t* cr) {
    auto ring = [](cairo_t* c) { ellipse_path(c, 0, -46, 58, 15); };
    // Widest first: glow 22, ink 15, gold 8. Each narrower stroke leaves 3.5 of the one below
    // showing on either side.
    ink_stroke(cr, ring, 22, with_alpha(hex(0xfff3a0), 0.5));
    ink_stroke(cr, ring, 15);
    ink_stroke(cr, ring, 8, kGold);
}

void headphones(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g) {
    const double rx = g.side_half_w + 4, cy = g.eye_y;
    // Control points chosen so the band's highest point clears the head by 22.
    const double peak = g.head_y - 22;
    // At its middle a cubic curve is a quarter of its end height plus three quarters of its
    // control height, hence the division by 0.75. With cy = 0 and head_y = -100, peak is -122 and
    // ctrl about -162.7, and 0.75 * -162.7 gives -122 back.
    const double ctrl = cy - (cy - peak) / 0.75;
    auto band = [=](cairo_t* c) {
        cairo_move_to(c, -rx, cy);
        cairo_curve_to(c, -rx, ctrl, rx, ctrl, rx, cy);
    };
    ink_stroke(cr, band, 28);
    ink_stroke(cr, band, 12, look.wear2);
    for (double side : {-1.0, 1.0}) {
        const double x = side * rx;
        cartoon_fill(
            cr, [=](cairo_t* c) { rounded_rect_path(c, x - 26, cy - 46, 52, 92, 24); }, look.wear, wear_style());
        flat_fill(
            cr, [=](cairo_t* c) { rounded_rect_path(c, x - 12, cy - 30, 24, 60, 12); }, lighten(look.wear, 0.4), 5);
    }
}

}  // namespace

void draw_head_wear(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g) {
    if (look.head == HeadWear::None) return;
    // Handled before the transform below because the headphones are placed by eye height and side
    // width, in body units; moving and scaling them would shift them off the sides of the head.
    if (look.head == HeadWear::Headphones) {
        headphones(cr, look, g);
        return;
    }
    SavedState s(cr);
    cairo_translate(cr, g.head_x, g.head_y + 6);
    // Hats are drawn for a head 120 wide, and the clamp limits how far they follow other sizes: a
    // width of 60 would give 0.5 and is raised to 0.55, while 180 would give 1.5 and is cut to
    // 1.25.
    const double k = std::clamp(g.head_w / 120.0, 0.55, 1.25);
    cairo_scale(cr, k, k);
    switch (look.head) {
        case HeadWear::TopHat: top_hat(cr, look); break;
        case HeadWear::PartyHat: party_hat(cr, look); break;
        case HeadWear::Crown: crown(cr, look); break;
        case HeadWear::Bow: bow(cr, look); break;
        case HeadWear::Antennae: antennae(cr, look); break;
        case HeadWear::Beanie: beanie(cr, look); break;
        case HeadWear::Flower: flower(cr, look); break;
        case HeadWear::Cap: cap(cr, look); break;
        case HeadWear::Propeller: propeller(cr, look); break;
        case HeadWear::Sprout: sprout(cr); break;
        case HeadWear::Halo: halo(cr); break;
        default: break;
    }
}

void draw_body_extra(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g) {
    if (look.extra == Extra::Scarf) {
        const double y = g.neck_y - 6;
        // The band runs from -w to w, twice the box's width, so the body clip supplies its visible
        // ends. It sags 12 in the middle and stays 36 tall: y - 20 to y + 16 at the ends, y - 8 to
        // y + 28 at the centre.
        auto band = [=](cairo_t* c) {
            cairo_move_to(c, -g.box.w(), y - 20);
            cairo_curve_to(c, -g.box.w() * 0.3, y - 4, g.box.w() * 0.3, y - 4, g.box.w(), y - 20);
            cairo_line_to(c, g.box.w(), y + 16);
            cairo_curve_to(c, g.box.w() * 0.3, y + 32, -g.box.w() * 0.3, y + 32, -g.box.w(), y + 16);
            cairo_close_path(c);
        };
        {
            SavedState s(cr);
            cairo_new_path(cr);
            g.outline(cr);
            cairo_clip(cr);
            cartoon_fill(cr, band, look.wear, wear_style());
            // cairo_clip intersects with the clip already in force, so what remains is the scarf
            // within the body, and the tall stripe rectangles cannot spill beyond it.
            cairo_new_path(cr);
            band(cr);
            cairo_clip(cr);
            for (int k = -3; k <= 3; ++k) {
                const double x = k * 34;
                flat_fill(
                    cr, [=](cairo_t* c) { cairo_rectangle(c, x - 7, y - 30, 14, 70); }, with_alpha(look.wear2, 0.7), 0);
            }
        }
        {
            // Starts again with the body clip alone. The stripes have painted over the band's
            // edge, and under the scarf clip only the inner half of this stroke would show.
            SavedState s(cr);
            cairo_new_path(cr);
            g.outline(cr);
            cairo_clip(cr);
            ink_stroke(cr, band, 8);
        }
        // The hanging end lies outside both clip scopes, so it may run past the body's outline,
        // and it comes last to cover the band.
        const double tx = g.neck_half_w * 0.55;
        cartoon_fill(
            cr,
            [=](cairo_t* c) {
                cairo_move_to(c, tx - 20, y + 8);
                cairo_curve_to(c, tx - 18, y + 40, tx - 8, y + 70, tx - 4, y + 86);
                cairo_line_to(c, tx + 34, y + 80);
                cairo_curve_to(c, tx + 26, y + 56, tx + 22, y + 30, tx + 20, y + 6);
                cairo_close_path(c);
            },
            look.wear, wear_style());
    } else if (look.extra == Extra::Bowtie) {
        SavedState s(cr);
        cairo_translate(cr, 0, g.neck_y);
        cairo_scale(cr, 0.8, 0.8);
        for (double side : {-1.0, 1.0}) {
            cartoon_fill(
                cr,
                [=](cairo_t* c) {
                    cairo_move_to(c, 0, 0);
                    cairo_curve_to(c, side * 16, -26, side * 44, -30, side * 46, -4);
                    cairo_curve_to(c, side * 46, 24, side * 16, 24, 0, 0);
                    cairo_close_path(c);
                },
                look.wear, wear_style(7));
        }
        cartoon_fill(
            cr, [](cairo_t* c) { rounded_rect_path(c, -12, -13, 24, 26, 8); }, look.wear2, wear_style(6));
    }
}

void draw_face_extra(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g) {
    if (look.extra != Extra::Glasses) return;
    const double r = g.eye_r * 1.4;
    for (double side : {-1.0, 1.0}) {
        auto rim = [=](cairo_t* c) { ellipse_path(c, side * g.eye_dx, g.eye_y, r, r); };
        // A tint of only 0.25 opacity, so eyes painted earlier still show through the lens.
        flat_fill(cr, rim, with_alpha(hex(0xcfefff), 0.25), 0);
        // The angles run from about -137 to -97 degrees, which with y downwards is the upper left.
        // They are not multiplied by side, so both lenses catch the light on the same side.
        ink_stroke(
            cr, [=](cairo_t* c) { cairo_arc(c, side * g.eye_dx, g.eye_y, r * 0.75, -2.4, -1.7); }, 5,
            with_alpha(kWhite, 0.8));
        ink_stroke(cr, rim, 13);
        ink_stroke(cr, rim, 6, look.wear);
    }
    // Joins the inner edges of the two rims. With eye_r = 20 and eye_dx = 40, r is 28 and the
    // bridge runs from -12 to 12.
    auto bridge = [=](cairo_t* c) {
        cairo_move_to(c, -g.eye_dx + r, g.eye_y);
        cairo_curve_to(c, -g.eye_dx / 3, g.eye_y - 16, g.eye_dx / 3, g.eye_y - 16, g.eye_dx - r, g.eye_y);
    };
    ink_stroke(cr, bridge, 12);
    ink_stroke(cr, bridge, 5, look.wear);
}

}  // namespace gen_art
