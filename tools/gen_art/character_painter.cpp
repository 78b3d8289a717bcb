/*
 * Paints a character from back to front around an origin on the ground, with one pose transform
 * shared by everything except the shadow. paint_character gets the geometry from the look, draws
 * the shadow, applies the transform, then layers limbs, body, pattern, shade, face and
 * accessories. The order matters, because later layers hide the roots and edges of earlier ones.
 * head_point works out the same transform by hand for callers that draw outside it, so a change to
 * apply_pose_transform must be repeated there.
 */
#include "character_painter.h"

#include <algorithm>
#include <cmath>

#include "accessories.h"
#include "art_canvas.h"
#include "body_shape.h"
#include "draw.h"
#include "face.h"

namespace gen_art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBodyOutline = 10;

// A lean pivots on the foot on the side it leans to, so that foot stays
// planted and wide bodies do not sink into the ground.
double lean_pivot_x(const BodyGeometry& g, const Pose& pose) {
    // Shapes without feet pivot a fifth of their width from the centre: a box 200 wide leaning
    // right turns about x = 40.
    const double foot = g.feet ? g.feet_dx : g.box.w() * 0.2;
    return pose.lean_deg > 0 ? foot : pose.lean_deg < 0 ? -foot : 0;
}

// Cairo applies the last call to the points first: squash about the origin, then rotation about
// (px, 0), then the lift. Squashing from the ground keeps y = 0 in place, and the lift is not
// scaled by it. A squash of 0.1 gives 1.1 times the width and 0.9 times the height; at 1 or -1 one
// scale would be zero, which Cairo rejects as an invalid matrix.
void apply_pose_transform(cairo_t* cr, const BodyGeometry& g, const Pose& pose) {
    const double px = lean_pivot_x(g, pose);
    cairo_translate(cr, px, -pose.lift - g.hover);
    cairo_rotate(cr, pose.lean_deg * kPi / 180);
    cairo_translate(cr, -px, 0);
    cairo_scale(cr, 1 + pose.squash, 1 - pose.squash);
}

void feet(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g, const Pose& pose) {
    if (!g.feet) return;
    CartoonStyle st;
    st.outline = 9;
    st.highlight = 0.3;
    // Only the pose's jump tucks the feet in and up; hover does not. A resting foot reaches
    // roughly 11 units below the ground before its outline, so a character's ink may extend below
    // y = 0.
    const bool tucked = pose.lift > 0;
    const Rgb colour = look.shape == BodyShape::Bird ? hex(0xffa726) : darken(look.body, 0.12);
    for (double side : {-1.0, 1.0}) {
        const double x = side * g.feet_dx * (tucked ? 0.8 : 1.0);
        const double y = tucked ? -22 : -12;
        cartoon_fill(
            cr,
            [=](cairo_t* c) {
                // The path under construction is not part of Cairo's saved state, so the rotated
                // ellipse remains after the transform is restored and the fill is not rotated with
                // it.
                SavedState s(c);
                cairo_translate(c, x, y);
                cairo_rotate(c, side * (tucked ? 0.35 : 0.1));
                ellipse_path(c, side * 6, 0, 42, 22);
            },
            colour, st);
    }
}

void arm(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g, double side, double angle_deg) {
    // The angle is measured from straight down and mirrored by side: 0 gives direction (0, 1), and
    // 90 on the left arm gives (-1, 0).
    const double a = angle_deg * kPi / 180;
    const double x0 = side * g.arm_x, y0 = g.arm_y;
    const double dx = side * std::sin(a), dy = std::cos(a);
    const double len = g.arm_len + 0.5 * g.box.w() * 0.12;
    // The arm starts inside the body so the body hides its root; wings start
    // nearer the edge so more of them shows.
    const double inset = g.wings ? 10 : 30;
    const double sx = x0 - dx * inset, sy = y0 - dy * inset;
    const double ex = x0 + dx * len, ey = y0 + dy * len;
    const Rgb colour = darken(look.body, 0.05);
    if (g.wings) {
        CartoonStyle st;
        st.outline = 9;
        st.highlight = 0.25;
        cartoon_fill(
            cr,
            [=](cairo_t* c) {
                SavedState s(c);
                // The wing is built in a frame centred between its two ends with x running along
                // the arm, so l is half its length and the tip extends 10 past the end.
                cairo_translate(c, (sx + ex) / 2, (sy + ey) / 2);
                cairo_rotate(c, std::atan2(ey - sy, ex - sx));
                const double l = std::hypot(ex - sx, ey - sy) / 2;
                cairo_move_to(c, -l, -22);
                cairo_curve_to(c, 0, -34, l * 0.8, -18, l + 10, 0);
                cairo_curve_to(c, l * 0.7, 10, l * 0.5, 28, l * 0.1, 22);
                cairo_curve_to(c, -l * 0.2, 34, -l, 30, -l, 22);
                cairo_close_path(c);
            },
            darken(look.body, 0.1), st);
        return;
    }
    auto limb = [=](cairo_t* c) {
        cairo_move_to(c, sx, sy);
        cairo_line_to(c, ex, ey);
    };
    // The wider ink stroke goes first and the colour covers its middle, leaving a 9 unit border on
    // each side: an arm 40 wide is stroked at 58, then 40. The hand, with radius 27.2 in that
    // case, then covers the limb's end.
    ink_stroke(cr, limb, g.arm_w + 2 * 9);
    ink_stroke(cr, limb, g.arm_w, colour);
    CartoonStyle st;
    st.outline = 9;
    st.highlight = 0.35;
    cartoon_fill(
        cr, [=](cairo_t* c) { ellipse_path(c, ex, ey, g.arm_w * 0.68, g.arm_w * 0.68); }, colour, st);
}

void body_pattern(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g) {
    const Box& b = g.box;
    // The clip must end with this function, or the snout, face and hats drawn later would be cut
    // off at the body outline. The new path keeps leftover segments from joining the clip region.
    SavedState s(cr);
    cairo_new_path(cr);
    g.outline(cr);
    cairo_clip(cr);
    switch (look.pattern) {
        case Pattern::Belly: {
            const Box& e = g.belly;
            flat_fill(
                cr, [=](cairo_t* c) { ellipse_path(c, e.cx(), e.cy(), e.w() / 2, e.h() / 2); },
                with_alpha(lighten(look.accent, 0.25), 0.95), 5, with_alpha(kInk, 0.35));
            break;
        }
        case Pattern::Spots: {
            const Rgb spot = with_alpha(lighten(look.body, 0.4), 0.85);
            for (int k = 0; k < 5; ++k) {
                // Hashing the character number with a salt per spot gives the same spots on each
                // run, and different parts of the hash drive x, y and radius. For a body 200 wide,
                // h % 100 = 50 puts a spot 0.39 * 200 = 78 from the centre. Radii run from 12 to
                // 25.
                const auto h = mix_hash(static_cast<unsigned long long>(look.number), 100 + k);
                // Spots stay near the edges so they never sit on the face.
                const double side = (k % 2 == 0) ? -1 : 1;
                const double x = side * b.w() * (0.3 + (h % 100) / 100.0 * 0.18);
                const double y = b.y0 + b.h() * (0.15 + ((h >> 8) % 100) / 100.0 * 0.8);
                const double r = 12 + (h >> 16) % 14;
                flat_fill(
                    cr, [=](cairo_t* c) { ellipse_path(c, x, y, r, r * 0.9); }, spot, 0);
            }
            break;
        }
        case Pattern::Stripes: {
            const Rgb stripe = with_alpha(darken(look.body, 0.16), 0.8);
            // The stripes begin 10 above the box and rely on the clip to trim them to the head.
            // The middle one reaches 52 below the top of the box, the outer two 40.
            for (int k = -1; k <= 1; ++k) {
                flat_fill(
                    cr,
                    [=](cairo_t* c) {
                        const double x = k * b.w() * 0.18;
                        cairo_move_to(c, x - 16, b.y0 - 10);
                        cairo_curve_to(c, x - 10, b.y0 + 30, x + 4, b.y0 + 36, x, b.y0 + 52 - std::abs(k) * 12);
                        cairo_curve_to(c, x + 14, b.y0 + 36, x + 16, b.y0 + 20, x + 16, b.y0 - 10);
                        cairo_close_path(c);
                    },
                    stripe, 0);
            }
            for (double side : {-1.0, 1.0}) {
                for (int k = 0; k < 2; ++k) {
                    flat_fill(
                        cr,
                        [=](cairo_t* c) {
                            // Side stripes start beyond the box edge, at 0.55 of the width against
                            // 0.5, so the clip cuts them flush with the body; they taper to a
                            // point at 0.34.
                            const double y = b.y0 + b.h() * (0.45 + k * 0.18);
                            cairo_move_to(c, side * b.w() * 0.55, y - 14);
                            cairo_curve_to(c, side * b.w() * 0.42, y - 8, side * b.w() * 0.38, y, side * b.w() * 0.34,
                                           y + 4);
                            cairo_curve_to(c, side * b.w() * 0.4, y + 10, side * b.w() * 0.45, y + 14,
                                           side * b.w() * 0.55, y + 14);
                            cairo_close_path(c);
                        },
                        stripe, 0);
                }
            }
            break;
        }
        case Pattern::Panel: {
            const double y = g.mouth_y + 34;
            flat_fill(
                cr, [=](cairo_t* c) { rounded_rect_path(c, -b.w() * 0.3, y, b.w() * 0.6, 52, 14); }, hex(0xe6edf5), 6);
            const Rgb lights[] = {hex(0xff5a5f), hex(0xffd93d), hex(0x4cd38a)};
            for (int k = 0; k < 3; ++k) {
                flat_fill(
                    cr, [=](cairo_t* c) { ellipse_path(c, -b.w() * 0.16 + k * b.w() * 0.16, y + 26, 10, 10); },
                    lights[k], 4);
            }
            break;
        }
        // Plain and Freckles paint nothing here.
        default: break;
    }
}

}  // namespace

void paint_character(cairo_t* cr, const CharacterLook& look, const Pose& pose) {
    const BodyGeometry g = body_geometry(look);
    const double lift = pose.lift + g.hover;
    // The shadow narrows as the character rises, down to half size at a lift of 80 or more: a lift
    // of 40 gives 0.75. It is drawn before the pose transform, so it stays on the ground and does
    // not lean.
    const double shrink = 1 - std::min(lift, 80.0) / 160;
    soft_shadow(cr, 0, 0, g.box.w() * 0.5 * shrink, 20 * shrink, 0.32);

    SavedState s(cr);
    apply_pose_transform(cr, g, pose);
    feet(cr, look, g, pose);
    if (g.arms) {
        arm(cr, look, g, -1, pose.arm_left);
        arm(cr, look, g, 1, pose.arm_right);
    }
    draw_shape_back(cr, look, g);
    CartoonStyle body;
    body.outline = kBodyOutline;
    cartoon_fill(cr, g.outline, look.body, body);
    body_pattern(cr, look, g);
    // The lower-right shade again over the pattern, so patterns look round too.
    {
        SavedState shade(cr);
        cairo_new_path(cr);
        g.outline(cr);
        cairo_clip(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(g.box.x0, g.box.y0, g.box.x1, g.box.y1);
        add_stop(p, 0.55, with_alpha(kInk, 0));
        add_stop(p, 1, with_alpha(kInk, 0.14));
        // Cairo's source holds its own reference to the gradient, so the one created here can be
        // released after painting. cairo_paint fills the whole clip, which is why the outline is
        // clipped first.
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
    // The pattern and shade are clipped to the path itself, so they can cover the inner part of
    // the outline; stroking again restores its full width.
    ink_stroke(cr, g.outline, kBodyOutline);
    draw_shape_front(cr, look, g);
    draw_body_extra(cr, look, g);
    draw_face(cr, look, g, pose);
    draw_face_extra(cr, look, g);
    draw_head_wear(cr, look, g);
}

// Repeats the steps of apply_pose_transform on one point, in the same order. With the head at (0,
// -300), a lean of 10 degrees, feet_dx 50 and no squash, lift or hover, the result is about (53,
// -304). half_w is the plain half width of the box, without squash or lean.
HeadPoint head_point(const CharacterLook& look, const Pose& pose) {
    const BodyGeometry g = body_geometry(look);
    const double a = pose.lean_deg * kPi / 180;
    const double px = lean_pivot_x(g, pose);
    const double y = g.head_y * (1 - pose.squash);
    const double x = g.head_x * (1 + pose.squash) - px;
    return {px + x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a) - pose.lift - g.hover,
            g.box.w() / 2};
}

}  // namespace gen_art
