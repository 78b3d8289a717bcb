/*
 * Draws a character's face, centred on x = 0, from three inputs: the look chooses the style of
 * each feature, the geometry gives positions and sizes, and the pose changes the expression.
 * Cheeks go down first, then eyes, then mouth, so later features cover earlier ones. A happy mood
 * replaces the look's own eyes, and singing or an open smile replaces its resting mouth, except
 * that a beak only opens wider. Sizes are mostly fractions of the eye radius or mouth width, so a
 * face scales with its body.
 */
#include "face.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art_canvas.h"
#include "draw.h"

namespace gen_art {

namespace {

constexpr Rgb kWhite = hex(0xffffff);
constexpr Rgb kMouthInside = hex(0x6e1630);
constexpr Rgb kTongue = hex(0xff7a93);
constexpr Rgb kCheek = hex(0xff6f91, 0.45);
constexpr Rgb kScreenGlow = hex(0x6ff7ff);

struct EyeSpot {
    double x, y, r;
};

// Returns one spot or two, never none, with the negative-x eye first. The screen panel depends on
// that order when it spans from the first to the last.
std::vector<EyeSpot> eye_spots(const CharacterLook& look, const BodyGeometry& g) {
    // The single big eye sits higher so an open singing mouth clears it.
    if (look.eyes == EyeStyle::Cyclops) return {{0, g.eye_y - g.eye_r * 0.45, g.eye_r * 1.4}};
    return {{-g.eye_dx, g.eye_y, g.eye_r}, {g.eye_dx, g.eye_y, g.eye_r}};
}

// Two white glints, a large one up and left of the given centre and a small one down and right.
// Callers pass a reduced r to keep them within the pupil area.
void sparkles(cairo_t* cr, double x, double y, double r) {
    flat_fill(
        cr, [=](cairo_t* c) { ellipse_path(c, x - r * 0.3, y - r * 0.35, r * 0.3, r * 0.3); }, kWhite, 0);
    flat_fill(
        cr, [=](cairo_t* c) { ellipse_path(c, x + r * 0.28, y + r * 0.3, r * 0.13, r * 0.13); }, kWhite, 0);
}

// A closed, smiling eye: an arch whose ends lie 0.25 r below the centre and whose top is 0.5 r
// above it. The curve reaches only part of the way to its control points at 0.75 r.
void happy_eye(cairo_t* cr, const EyeSpot& e, const Rgb& ink) {
    ink_stroke(
        cr,
        [=](cairo_t* c) {
            cairo_move_to(c, e.x - e.r * 0.85, e.y + e.r * 0.25);
            cairo_curve_to(c, e.x - e.r * 0.5, e.y - e.r * 0.75, e.x + e.r * 0.5, e.y - e.r * 0.75, e.x + e.r * 0.85,
                           e.y + e.r * 0.25);
        },
        std::max(6.0, e.r * 0.36), ink);
}

// Layers from back to front: lashes, white, iris, pupil, glints, lid, outline. The lid is painted
// in the colour passed in, which is the body colour, so it reads as skin drawn over the eye.
void round_eye(cairo_t* cr, const EyeSpot& e, const Pose& pose, const Rgb& iris, bool lashes, bool sleepy,
               const Rgb& lid) {
    const double line = std::max(4.0, e.r * 0.17);
    if (lashes) {
        const double side = e.x >= 0 ? 1 : -1;
        for (int k = 0; k < 3; ++k) {
            // Angles are in degrees with y pointing down, so -90 is straight up. The eye at
            // positive x gets lashes at -65, -43 and -21, the other at -135, -157 and -179, both
            // fanning outwards. They start at 0.9 r, inside the white that is painted next, which
            // hides their roots.
            const double a = (-100 + side * (35 + k * 22)) * 3.14159 / 180;
            ink_stroke(
                cr,
                [=](cairo_t* c) {
                    cairo_move_to(c, e.x + std::cos(a) * e.r * 0.9, e.y + std::sin(a) * e.r * 1.0);
                    cairo_line_to(c, e.x + std::cos(a) * e.r * 1.45, e.y + std::sin(a) * e.r * 1.5);
                },
                line * 0.9);
        }
    }
    // One shape serves for the fill, the clip and the outline, so the three always match.
    auto sclera = [=](cairo_t* c) { ellipse_path(c, e.x, e.y, e.r, e.r * 1.12); };
    flat_fill(cr, sclera, kWhite, 0);
    // The gaze moves the iris by up to about a third of the radius for look values from -1 to 1.
    // With r 50, look_x 1 shifts it 16 sideways. The extra 0.08 r keeps it slightly low even when
    // looking straight ahead.
    const double px = e.x + pose.look_x * e.r * 0.32, py = e.y + pose.look_y * e.r * 0.3 + e.r * 0.08;
    {
        // The clip trims an iris that looks far to a corner and the lid, which is a plain
        // rectangle wider than the eye.
        SavedState s(cr);
        cairo_new_path(cr);
        sclera(cr);
        cairo_clip(cr);
        flat_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, px, py, e.r * 0.66, e.r * 0.74); }, iris, 0);
        flat_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, px, py + e.r * 0.04, e.r * 0.42, e.r * 0.48); }, kInk, 0);
        sparkles(cr, px, py, e.r * 0.7);
        if (sleepy) {
            flat_fill(
                cr, [=](cairo_t* c) { cairo_rectangle(c, e.x - e.r * 1.2, e.y - e.r * 1.3, e.r * 2.4, e.r * 1.2); },
                lid, 0);
        }
    }
    // Outline and lid edge come after the clip has ended, so the full line width shows. The lid
    // edge sits at -0.1 r, exactly where the lid rectangle stops, and runs to 1.02 r on both sides
    // to meet the outline.
    ink_stroke(cr, sclera, line);
    if (sleepy) {
        ink_stroke(
            cr,
            [=](cairo_t* c) {
                cairo_move_to(c, e.x - e.r * 1.02, e.y - e.r * 0.1);
                cairo_line_to(c, e.x + e.r * 1.02, e.y - e.r * 0.1);
            },
            line);
    }
}

// An eye without any white: the gaze moves the whole dark oval, and by less than it moves a round
// eye's iris. The iris colour matters only when sparkly is set.
void oval_eye(cairo_t* cr, const EyeSpot& e, const Pose& pose, const Rgb& iris, bool sparkly) {
    const double px = e.x + pose.look_x * e.r * 0.15, py = e.y + pose.look_y * e.r * 0.12;
    auto shape = [=](cairo_t* c) { ellipse_path(c, px, py, e.r * 0.62, e.r * 0.9); };
    flat_fill(cr, shape, kInk, 0);
    if (sparkly) {
        SavedState s(cr);
        cairo_new_path(cr);
        shape(cr);
        cairo_clip(cr);
        // The tint runs from transparent at the centre to full iris colour at the bottom edge.
        // Above the centre cairo extends the first stop, so the upper half stays dark. The paint
        // call covers everything, hence the clip to the oval.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, py, 0, py + e.r * 0.9);
        add_stop(p, 0, with_alpha(iris, 0));
        add_stop(p, 1, iris);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        flat_fill(
            cr, [=](cairo_t* c) { star_path(c, px - e.r * 0.18, py - e.r * 0.35, e.r * 0.36, e.r * 0.14, 4); }, kWhite,
            0);
        flat_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, px + e.r * 0.22, py + e.r * 0.35, e.r * 0.1, e.r * 0.1); }, kWhite,
            0);
    } else {
        sparkles(cr, px, py - e.r * 0.1, e.r * 0.75);
    }
}

// Needs at least one eye in the list. The panel stays fixed while the glowing pupils follow the
// gaze.
void screen_eyes(cairo_t* cr, const std::vector<EyeSpot>& eyes, const Pose& pose) {
    const EyeSpot& a = eyes.front();
    const EyeSpot& b = eyes.back();
    // The panel reaches one radius plus this padding beyond the outer eye centres. With r 30 and
    // eyes at -50 and 50 the padding is 22.5, so it starts at -102.5 and is 205 wide.
    const double pad = a.r * 0.75;
    flat_fill(
        cr,
        [=](cairo_t* c) {
            rounded_rect_path(c, a.x - a.r - pad, a.y - a.r - pad * 0.8, (b.x - a.x) + 2 * (a.r + pad),
                              2 * (a.r + pad * 0.8), a.r * 0.8);
        },
        hex(0x24304a), 7);
    for (const EyeSpot& e : eyes) {
        if (pose.eyes == EyeMood::Happy) {
            happy_eye(cr, e, kScreenGlow);
            continue;
        }
        const double px = e.x + pose.look_x * e.r * 0.25, py = e.y + pose.look_y * e.r * 0.2;
        // A faint disc beneath the bright pupil gives it a halo.
        flat_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, px, py, e.r * 0.8, e.r * 0.8); }, with_alpha(kScreenGlow, 0.3), 0);
        flat_fill(
            cr,
            [=](cairo_t* c) { rounded_rect_path(c, px - e.r * 0.45, py - e.r * 0.6, e.r * 0.9, e.r * 1.2, e.r * 0.4); },
            kScreenGlow, 0);
        flat_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, px - e.r * 0.15, py - e.r * 0.3, e.r * 0.15, e.r * 0.15); }, kWhite,
            0);
    }
}

void draw_eyes(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g, const Pose& pose) {
    const auto eyes = eye_spots(look, g);
    // Handled before the loop because the panel is shared by both eyes, and because happy eyes on
    // it need the glow colour rather than ink.
    if (look.eyes == EyeStyle::Screen) {
        screen_eyes(cr, eyes, pose);
        return;
    }
    const Rgb iris = mix(look.wear, hex(0x3b2a5a), 0.35);
    for (const EyeSpot& e : eyes) {
        // The mood is tested before the style, so the remaining styles all share the same happy
        // arch.
        if (pose.eyes == EyeMood::Happy) {
            happy_eye(cr, e, kInk);
            continue;
        }
        switch (look.eyes) {
            case EyeStyle::Oval: oval_eye(cr, e, pose, iris, false); break;
            case EyeStyle::Sparkly: oval_eye(cr, e, pose, lighten(iris, 0.35), true); break;
            // Reuses the oval at 0.55 of the size: a radius of 40 becomes 22. The gaze shift
            // shrinks along with it, since it is a fraction of the same radius.
            case EyeStyle::Dots: oval_eye(cr, {e.x, e.y, e.r * 0.55}, pose, iris, false); break;
            case EyeStyle::Sleepy: round_eye(cr, e, pose, iris, false, true, look.body); break;
            case EyeStyle::Lashes: round_eye(cr, e, pose, iris, true, false, look.body); break;
            // Catches every style not named above, including Cyclops, which is a round eye at the
            // larger radius that eye_spots gave it.
            default: round_eye(cr, e, pose, iris, false, false, look.body); break;
        }
    }
}

void cheeks(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g) {
    // The single eye is central and larger, so its cheeks are placed by eye_r alone: with eye_r 40
    // they lie 84 out and 36 below eye_y. With two eyes and eye_dx 60 the same radius gives 92 and
    // 54.
    const double cy = g.eye_y + g.eye_r * (look.eyes == EyeStyle::Cyclops ? 0.9 : 1.35);
    const double dx = look.eyes == EyeStyle::Cyclops ? g.eye_r * 2.1 : g.eye_dx + g.eye_r * 0.8;
    for (double s : {-1.0, 1.0}) {
        if (look.cheeks) {
            flat_fill(
                cr, [=](cairo_t* c) { ellipse_path(c, s * dx, cy, g.eye_r * 0.62, g.eye_r * 0.36); }, kCheek, 0);
        }
        // Freckles don't depend on the blush and are drawn over it when both are on. Multiplying
        // by s mirrors the row, and k % 2 drops the middle dot by 7.
        if (look.pattern == Pattern::Freckles) {
            for (int k = 0; k < 3; ++k) {
                const double fx = s * (dx - g.eye_r * 0.3 + k * g.eye_r * 0.28), fy = cy - g.eye_r * 0.05 + (k % 2) * 7;
                flat_fill(
                    cr, [=](cairo_t* c) { ellipse_path(c, fx, fy, 3.5, 3.5); }, darken(look.body, 0.4), 0);
            }
        }
    }
}

// Open mouth shapes: a dark inside with a tongue, outlined.
void open_mouth(cairo_t* cr, const PathFn& shape, double y_bottom, double w, double line, bool teeth, double top_y) {
    // y_bottom is the centre of the tongue and w scales tongue and teeth; top_y is read only when
    // teeth is set. The ink comes last, outside the clip, to cover the edges of the fills.
    flat_fill(cr, shape, kMouthInside, 0);
    {
        SavedState s(cr);
        cairo_new_path(cr);
        shape(cr);
        cairo_clip(cr);
        // Callers put the tongue's centre at or near the lowest point of the mouth, so the clip
        // leaves roughly its upper half visible.
        flat_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, 0, y_bottom, w * 0.38, w * 0.22); }, kTongue, 0);
        if (teeth) {
            // The white band starts 20 above top_y so that it fills the mouth right up to its
            // curved upper edge, and ends 0.12 w below top_y. The clip removes the surplus at the
            // top and sides.
            flat_fill(
                cr, [=](cairo_t* c) { cairo_rectangle(c, -w, top_y - 20, 2 * w, 20 + w * 0.12); }, kWhite, 0);
        }
    }
    ink_stroke(cr, shape, line);
}

void beak(cairo_t* cr, double y, double w, double gap) {
    const Rgb orange = hex(0xffa726);
    CartoonStyle st;
    st.outline = 7;
    st.highlight = 0.4;
    // A closed beak is the upper bill alone. When open, the dark inside and the lower bill are
    // drawn first, so that the upper bill overlaps both at the hinge.
    if (gap > 0) {
        flat_fill(
            cr, [=](cairo_t* c) { ellipse_path(c, 0, y + gap * 0.5, w * 0.32, gap * 0.6 + 4); }, kMouthInside, 0);
        cartoon_fill(
            cr,
            [=](cairo_t* c) {
                cairo_move_to(c, -w * 0.42, y + gap);
                cairo_curve_to(c, -w * 0.2, y + gap + w * 0.35, w * 0.2, y + gap + w * 0.35, w * 0.42, y + gap);
                cairo_close_path(c);
            },
            darken(orange, 0.1), st);
    }
    cartoon_fill(
        cr,
        [=](cairo_t* c) {
            cairo_move_to(c, -w * 0.5, y);
            cairo_curve_to(c, -w * 0.45, y - w * 0.32, w * 0.45, y - w * 0.32, w * 0.5, y);
            // The tip is pulled up as the beak opens, as if the bill were tilting: with w 95 it
            // hangs 49.4 below y when closed and 37.4 at a gap of 30.
            cairo_curve_to(c, w * 0.25, y + w * 0.12, w * 0.08, y + w * 0.5 - gap * 0.3, 0, y + w * 0.52 - gap * 0.4);
            cairo_curve_to(c, -w * 0.08, y + w * 0.5 - gap * 0.3, -w * 0.25, y + w * 0.12, -w * 0.5, y);
            cairo_close_path(c);
        },
        orange, st);
}

// The first matching case wins, so the order of the tests sets the priority. The beak comes before
// everything; then sing 1 beats open_smile, while open_smile beats sing 3 and 4. The look's own
// mouth appears only if neither singing nor an open smile has claimed it.
void draw_mouth(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g, const Pose& pose) {
    const double y = g.mouth_y, w = g.mouth_w;
    const double line = std::max(5.0, w * 0.1);
    if (look.mouth == MouthStyle::Beak) {
        const double gaps[] = {0, 34, 26, 30, 38};
        // For a beak, open_smile overrides singing with a small fixed gap. The clamp keeps the
        // index within the five entries, so a sing value of 7 uses the gap for 4.
        beak(cr, y - w * 0.2, w * 0.95, pose.open_smile ? 14 : gaps[std::clamp(pose.sing, 0, 4)]);
        return;
    }
    if (pose.sing == 1) {  // round "oh"
        auto s = [=](cairo_t* c) { ellipse_path(c, 0, y + w * 0.1, w * 0.3, w * 0.4); };
        open_mouth(cr, s, y + w * 0.45, w * 0.9, line, false, 0);
        return;
    }
    if (pose.sing == 2 || pose.open_smile || (pose.sing == 0 && look.mouth == MouthStyle::OpenSmile)) {  // "ah"
        // Depth of the lower control points, not of the mouth. With w 100 a sung "ah" has d 75 but
        // reaches only about 54 below y; the smile has d 50 and reaches 35. That is why the tongue
        // is centred at 0.7 d.
        const double d = pose.sing == 2 ? w * 0.75 : w * 0.5;
        auto s = [=](cairo_t* c) {
            cairo_move_to(c, -w * 0.5, y - w * 0.1);
            cairo_curve_to(c, -w * 0.2, y - w * 0.02, w * 0.2, y - w * 0.02, w * 0.5, y - w * 0.1);
            cairo_curve_to(c, w * 0.45, y + d, -w * 0.45, y + d, -w * 0.5, y - w * 0.1);
            cairo_close_path(c);
        };
        open_mouth(cr, s, y + d * 0.7, w, line, false, 0);
        return;
    }
    if (pose.sing == 3 || (pose.sing == 0 && look.mouth == MouthStyle::Grin)) {  // open with top teeth
        // Singing makes the mouth narrower and deeper than the resting grin: with w 100 the
        // corners are 92 apart and the depth is 80, against 110 and 50.
        const double hw = pose.sing == 3 ? w * 0.46 : w * 0.55, d = pose.sing == 3 ? w * 0.8 : w * 0.5;
        const double top = y - w * 0.14;
        auto s = [=](cairo_t* c) {
            cairo_move_to(c, -hw, top);
            cairo_curve_to(c, -hw * 0.4, top - w * 0.06, hw * 0.4, top - w * 0.06, hw, top);
            cairo_curve_to(c, hw * 1.05, top + d * 0.9, hw * 0.5, top + d, 0, top + d);
            cairo_curve_to(c, -hw * 0.5, top + d, -hw * 1.05, top + d * 0.9, -hw, top);
            cairo_close_path(c);
        };
        // With top at y - 0.14 w, this offset makes the teeth end exactly at y.
        open_mouth(cr, s, top + d, w, line, true, top + w * 0.02);
        return;
    }
    if (pose.sing == 4) {  // big "ee" smile
        auto s = [=](cairo_t* c) {
            cairo_move_to(c, -w * 0.62, y - w * 0.16);
            cairo_curve_to(c, -w * 0.3, y - w * 0.02, w * 0.3, y - w * 0.02, w * 0.62, y - w * 0.16);
            cairo_curve_to(c, w * 0.5, y + w * 0.55, -w * 0.5, y + w * 0.55, -w * 0.62, y - w * 0.16);
            cairo_close_path(c);
        };
        // The corners are 1.24 w apart, wider than in any other mouth here. The teeth end just
        // below y, at 0.02 w, which leaves a thin white strip in the middle that grows taller
        // towards the raised corners.
        open_mouth(cr, s, y + w * 0.4, w, line, true, y - w * 0.1);
        return;
    }
    // Resting mouths without an opening. CatW draws its whole line and returns; Tongue and Fang
    // add their detail and break, so that the shared smile line below is stroked across it. Other
    // styles get the plain smile.
    switch (look.mouth) {
        case MouthStyle::CatW:
            ink_stroke(
                cr,
                [=](cairo_t* c) {
                    cairo_move_to(c, -w * 0.45, y - w * 0.08);
                    cairo_curve_to(c, -w * 0.4, y + w * 0.25, -w * 0.05, y + w * 0.25, 0, y - w * 0.02);
                    cairo_curve_to(c, w * 0.05, y + w * 0.25, w * 0.4, y + w * 0.25, w * 0.45, y - w * 0.08);
                },
                line);
            return;
        case MouthStyle::Tongue:
            flat_fill(
                cr,
                [=](cairo_t* c) {
                    cairo_move_to(c, w * 0.02, y + w * 0.12);
                    cairo_curve_to(c, w * 0.02, y + w * 0.5, w * 0.36, y + w * 0.5, w * 0.34, y + w * 0.08);
                    cairo_close_path(c);
                },
                kTongue, line * 0.8);
            break;
        case MouthStyle::Fang:
            flat_fill(
                cr,
                [=](cairo_t* c) {
                    cairo_move_to(c, w * 0.12, y + w * 0.12);
                    cairo_line_to(c, w * 0.2, y + w * 0.38);
                    cairo_line_to(c, w * 0.3, y + w * 0.08);
                    cairo_close_path(c);
                },
                kWhite, line * 0.6);
            break;
        default: break;
    }
    // The smile's lowest point is about 0.27 w below y, less than the 0.38 w of its control
    // points.
    ink_stroke(
        cr,
        [=](cairo_t* c) {
            cairo_move_to(c, -w * 0.5, y - w * 0.05);
            cairo_curve_to(c, -w * 0.25, y + w * 0.38, w * 0.25, y + w * 0.38, w * 0.5, y - w * 0.05);
        },
        line);
}

}  // namespace

void draw_face(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g, const Pose& pose) {
    cheeks(cr, look, g);
    draw_eyes(cr, look, g, pose);
    draw_mouth(cr, look, g, pose);
}

}  // namespace gen_art
