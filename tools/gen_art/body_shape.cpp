/*
 * Builds a character's body outline, works out where face, limbs and wear attach, and draws the
 * parts that belong to a single shape. The origin is on the ground at the centreline, and y is
 * negative upwards. body_geometry picks an outline, measures its box and derives the anchors from
 * that box. draw_shape_back and draw_shape_front then place ears, horns, whiskers and the like by
 * the same box and anchors, so they need the geometry that was made from the same look.
 */
#include "body_shape.h"

#include <cmath>

#include "art_canvas.h"

namespace gen_art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kOutline = 9;
constexpr double kBottom = -14;  // body bottom; the feet peek out below it

// Fills the anchors that most shapes share, from the silhouette box.
void default_anchors(BodyGeometry& g) {
    // Needs g.box to be set. Heights are fractions of the box counted down from its top, and
    // widths are fractions of its full width measured from the centreline. For a box from -284 to
    // -14, eye_y is -284 + 270 * 0.42, about -171.
    const Box& b = g.box;
    g.head_x = 0;
    g.head_y = b.y0;
    g.head_w = b.w() * 0.55;
    g.eye_y = b.y0 + b.h() * 0.42;
    g.eye_dx = b.w() * 0.19;
    g.eye_r = b.w() * 0.12;
    g.mouth_y = b.y0 + b.h() * 0.64;
    g.mouth_w = b.w() * 0.24;
    g.arm_x = b.w() * 0.40;
    g.arm_y = b.y0 + b.h() * 0.6;
    // Arm length and thickness are fixed, so wide and narrow bodies get the same limbs unless a
    // shape sets its own.
    g.arm_len = 58;
    g.arm_w = 36;
    g.side_half_w = b.w() * 0.5;
    g.neck_y = b.y0 + b.h() * 0.86;
    g.neck_half_w = b.w() * 0.42;
    g.belly = {-b.w() * 0.28, b.y0 + b.h() * 0.68, b.w() * 0.28, b.y1 - b.h() * 0.04};
    g.feet_dx = b.w() * 0.22;
}

void blob_path(cairo_t* cr, double w, double h, double bottom) {
    const double top = bottom - h;
    // Starts at the widest point, a fifth of the height above the bottom, which gives the blob its
    // low, heavy look. The tangents there are vertical, so the upper and lower curves join without
    // a corner.
    cairo_move_to(cr, -w / 2, bottom - h * 0.2);
    cairo_curve_to(cr, -w / 2, bottom - h * 0.78, -w * 0.3, top, 0, top);
    cairo_curve_to(cr, w * 0.3, top, w / 2, bottom - h * 0.78, w / 2, bottom - h * 0.2);
    // The control points sit 2 below bottom to flatten the base; the curve itself stays within
    // those 2 units.
    cairo_curve_to(cr, w / 2, bottom + 2, w * 0.3, bottom + 2, 0, bottom);
    cairo_curve_to(cr, -w * 0.3, bottom + 2, -w / 2, bottom + 2, -w / 2, bottom - h * 0.2);
    cairo_close_path(cr);
}

void egg_path(cairo_t* cr, double w, double h, double bottom) {
    const double top = bottom - h;
    cairo_move_to(cr, 0, top);
    // Widest at 0.35 of the height above the bottom, with horizontal tangents at top and bottom,
    // so the four curves join smoothly.
    cairo_curve_to(cr, w * 0.36, top, w / 2, bottom - h * 0.55, w / 2, bottom - h * 0.35);
    cairo_curve_to(cr, w / 2, bottom - h * 0.08, w * 0.28, bottom, 0, bottom);
    cairo_curve_to(cr, -w * 0.28, bottom, -w / 2, bottom - h * 0.08, -w / 2, bottom - h * 0.35);
    cairo_curve_to(cr, -w / 2, bottom - h * 0.55, -w * 0.36, top, 0, top);
    cairo_close_path(cr);
}

void ghost_path(cairo_t* cr, double w, double h, double bottom) {
    const double top = bottom - h;
    const double r = w / 2;
    cairo_move_to(cr, -r, bottom - 10);
    // The sides run straight up to a half circle of radius w / 2, so h has to be larger than w /
    // 2. At 250 by 300 the dome takes the top 125.
    cairo_line_to(cr, -r, top + r);
    cairo_arc(cr, 0, top + r, r, kPi, 2 * kPi);
    cairo_line_to(cr, r, bottom - 10);
    // Four scallops along the hem.
    const int n = 4;
    const double step = w / n;
    // The hem is drawn from right to left to carry on from the right side. Each step is two curves
    // that meet at its middle, at bottom - 4, and ends at bottom - 10, the height at which both
    // sides end. At width 250 the first step goes from x 125 to 62.5.
    for (int i = 0; i < n; ++i) {
        const double x0 = r - i * step, x1 = x0 - step;
        cairo_curve_to(cr, x0, bottom + 16, x0 - step * 0.5, bottom + 16, (x0 + x1) / 2, bottom - 4);
        cairo_curve_to(cr, x1 + step * 0.5, bottom + 16, x1, bottom + 16, x1, bottom - 10);
    }
    cairo_close_path(cr);
}

void drop_path(cairo_t* cr, double w, double h, double bottom) {
    const double top = bottom - h;
    const double r = w / 2;
    // The round part touches bottom, so its centre is one radius above it. Angles 0 to kPi go
    // through the lower half because y points down.
    const double cy = bottom - r;
    cairo_move_to(cr, 0, top);
    // The first control point lies below the tip and to the side, which leaves a point at the top.
    // The second is straight above the arc's start, so the side flows into the circle.
    cairo_curve_to(cr, r * 0.3, top + h * 0.25, r, cy - r * 0.55, r, cy);
    cairo_arc(cr, 0, cy, r, 0, kPi);
    cairo_curve_to(cr, -r, cy - r * 0.55, -r * 0.3, top + h * 0.25, 0, top);
    cairo_close_path(cr);
}

void cloud_path(cairo_t* cr, double w, double h, double bottom) {
    const double top = bottom - h;
    const double r0 = h * 0.30;
    cairo_move_to(cr, -w / 2 + r0, bottom);
    // Goes from the lowest point of the left puff up its outer side and slightly past its top.
    // Three curves then form the bumps, and closing the path draws the flat base.
    cairo_arc(cr, -w / 2 + r0, bottom - r0, r0, kPi / 2, kPi * 1.45);
    cairo_curve_to(cr, -w * 0.45, top + h * 0.25, -w * 0.2, top - h * 0.02, -w * 0.12, top + h * 0.2);
    cairo_curve_to(cr, -w * 0.05, top - h * 0.08, w * 0.22, top - h * 0.06, w * 0.2, top + h * 0.24);
    cairo_curve_to(cr, w * 0.38, top + h * 0.12, w * 0.55, top + h * 0.4, w / 2 - r0 * 0.4, bottom - r0 * 1.2);
    // cairo_arc first draws a straight line from the current point to the start of the arc, which
    // closes the small gap after the last bump.
    cairo_arc(cr, w / 2 - r0, bottom - r0, r0, -kPi * 0.2, kPi / 2);
    cairo_close_path(cr);
}

// 0.809 is the cosine of 36 degrees, the height of the centre of a five-pointed star above its two
// lower tips for radius 1. With r 180 the centre is about 146 above bottom.
void star_body(cairo_t* cr, double r, double bottom) { star_path(cr, 0, bottom - r * 0.809, r, r * 0.58, 5, 0, 0.3); }

}  // namespace

// Works in three steps that depend on each other: choose the outline, measure its box, then set
// the anchors, first the shared defaults and after them the values that differ for this shape. A
// new shape needs a case in the first switch, as g.outline is assigned nowhere else here; the
// second switch is only for anchors that do not suit it.
BodyGeometry body_geometry(const CharacterLook& look) {
    BodyGeometry g;
    const double ws = look.width_scale, hs = look.height_scale;
    // Size for the ball; most other cases set their own. They do so before creating the lambda,
    // because it copies w and h at that moment and has to work after this function returns.
    double w = 280 * ws, h = 270 * hs;
    switch (look.shape) {
        case BodyShape::Ball:
            // The centre is half a height above kBottom: at scale 1 it is -149, and the ball
            // reaches from -284 to -14.
            g.outline = [=](cairo_t* cr) { ellipse_path(cr, 0, kBottom - h / 2, w / 2, h / 2); };
            break;
        case BodyShape::Blob:
            w = 310 * ws;
            h = 240 * hs;
            g.outline = [=](cairo_t* cr) { blob_path(cr, w, h, kBottom); };
            break;
        case BodyShape::Bean:
            w = 215 * ws;
            h = 320 * hs;
            // A corner radius of half the width turns the rectangle into a capsule, with half
            // circles of 107.5 at both ends at scale 1.
            g.outline = [=](cairo_t* cr) { rounded_rect_path(cr, -w / 2, kBottom - h, w, h, w / 2); };
            break;
        case BodyShape::Robot:
            w = 270 * ws;
            h = 265 * hs;
            g.outline = [=](cairo_t* cr) { rounded_rect_path(cr, -w / 2, kBottom - h, w, h, 44); };
            break;
        case BodyShape::Star: {
            // The star keeps its proportions: width_scale sets its radius and height_scale has no
            // effect. It gets no feet, so it is placed with its lower tips on the ground at 0
            // instead of at kBottom.
            const double r = 180 * ws;
            g.outline = [=](cairo_t* cr) { star_body(cr, r, 0); };
            break;
        }
        case BodyShape::Cat:
            w = 290 * ws;
            h = 250 * hs;
            g.outline = [=](cairo_t* cr) { rounded_rect_path(cr, -w / 2, kBottom - h, w, h, 115); };
            break;
        case BodyShape::Monster:
            w = 300 * ws;
            h = 285 * hs;
            g.outline = [=](cairo_t* cr) { blob_path(cr, w, h, kBottom); };
            break;
        case BodyShape::Bird:
            w = 255 * ws;
            h = 295 * hs;
            g.outline = [=](cairo_t* cr) { egg_path(cr, w, h, kBottom); };
            break;
        case BodyShape::Ghost:
            w = 250 * ws;
            h = 300 * hs;
            // Placed higher than kBottom because there are no feet and the hem dips roughly 10
            // below the given bottom.
            g.outline = [=](cairo_t* cr) { ghost_path(cr, w, h, -40); };
            break;
        case BodyShape::Bunny:
            w = 250 * ws;
            h = 265 * hs;
            g.outline = [=](cairo_t* cr) { ellipse_path(cr, 0, kBottom - h / 2, w / 2, h / 2); };
            break;
        case BodyShape::Drop:
            w = 270 * ws;
            h = 320 * hs;
            g.outline = [=](cairo_t* cr) { drop_path(cr, w, h, kBottom); };
            break;
        case BodyShape::Cloud:
            w = 320 * ws;
            h = 225 * hs;
            g.outline = [=](cairo_t* cr) { cloud_path(cr, w, h, kBottom); };
            break;
        case BodyShape::Frog:
            w = 320 * ws;
            h = 215 * hs;
            g.outline = [=](cairo_t* cr) { ellipse_path(cr, 0, kBottom - h / 2, w / 2, h / 2); };
            break;
        case BodyShape::Bear:
            w = 275 * ws;
            h = 275 * hs;
            g.outline = [=](cairo_t* cr) { ellipse_path(cr, 0, kBottom - h / 2, w / 2, h / 2); };
            break;
    }
    {
        // Measuring a path takes a cairo context but no pixels, so one by one is enough.
        Canvas scratch(1, 1);
        g.box = path_box(scratch.cr(), g.outline);
    }
    // Has to follow the measurement, since the anchors are fractions of the box, and come before
    // the switch, which overwrites some of them.
    default_anchors(g);
    const Box& b = g.box;
    switch (look.shape) {
        case BodyShape::Blob:
            g.eye_y = b.y0 + b.h() * 0.45;
            g.arm_y = b.y0 + b.h() * 0.66;
            g.arm_x = b.w() * 0.44;
            break;
        case BodyShape::Bean:
            g.eye_y = b.y0 + b.h() * 0.32;
            g.eye_dx = b.w() * 0.2;
            g.eye_r = b.w() * 0.14;
            g.mouth_y = b.y0 + b.h() * 0.5;
            g.arm_y = b.y0 + b.h() * 0.62;
            g.arm_x = b.w() * 0.42;
            // The top of the capsule is broad, so head wear may take 0.7 of the width instead of
            // 0.55.
            g.head_w = b.w() * 0.7;
            g.neck_y = b.y0 + b.h() * 0.64;
            g.belly = {-b.w() * 0.3, b.y0 + b.h() * 0.62, b.w() * 0.3, b.y1 - b.h() * 0.06};
            break;
        case BodyShape::Robot:
            g.eye_y = b.y0 + b.h() * 0.36;
            g.mouth_y = b.y0 + b.h() * 0.6;
            g.arm_x = b.w() * 0.44;
            g.arm_y = b.y0 + b.h() * 0.62;
            g.head_w = b.w() * 0.62;
            break;
        case BodyShape::Star:
            // The points of the star take the place of arms and feet. Face, neck and belly are
            // narrower than the defaults because the box includes the points, while the solid
            // middle is much slimmer.
            g.feet = false;
            g.arms = false;
            g.eye_y = b.y0 + b.h() * 0.5;
            g.eye_dx = b.w() * 0.12;
            g.eye_r = b.w() * 0.08;
            g.mouth_y = b.y0 + b.h() * 0.67;
            g.mouth_w = b.w() * 0.14;
            g.head_w = b.w() * 0.26;
            g.head_y = b.y0 + 12;
            g.side_half_w = b.w() * 0.3;
            g.neck_y = b.y0 + b.h() * 0.8;
            g.neck_half_w = b.w() * 0.2;
            g.belly = {-b.w() * 0.13, b.y0 + b.h() * 0.74, b.w() * 0.13, b.y0 + b.h() * 0.9};
            break;
        case BodyShape::Cat:
            g.eye_y = b.y0 + b.h() * 0.43;
            g.mouth_y = b.y0 + b.h() * 0.62;
            g.head_w = b.w() * 0.42;
            g.belly = {-b.w() * 0.24, b.y0 + b.h() * 0.74, b.w() * 0.24, b.y1 - b.h() * 0.03};
            break;
        case BodyShape::Monster:
            g.eye_y = b.y0 + b.h() * 0.4;
            g.mouth_y = b.y0 + b.h() * 0.64;
            g.mouth_w = b.w() * 0.3;
            g.arm_x = b.w() * 0.45;
            g.arm_y = b.y0 + b.h() * 0.64;
            g.head_w = b.w() * 0.4;
            break;
        case BodyShape::Bird:
            // Arms are replaced by wings, which also get a length of 70 instead of 58.
            g.wings = true;
            g.eye_y = b.y0 + b.h() * 0.36;
            g.eye_dx = b.w() * 0.19;
            g.mouth_y = b.y0 + b.h() * 0.5;
            g.arm_x = b.w() * 0.44;
            g.arm_len = 70;
            g.arm_y = b.y0 + b.h() * 0.58;
            g.head_w = b.w() * 0.45;
            g.neck_y = b.y0 + b.h() * 0.64;
            break;
        case BodyShape::Ghost:
            g.feet = false;
            g.hover = 18;
            g.eye_y = b.y0 + b.h() * 0.34;
            g.mouth_y = b.y0 + b.h() * 0.52;
            g.arm_y = b.y0 + b.h() * 0.55;
            g.arm_x = b.w() * 0.44;
            g.arm_len = 46;
            g.head_w = b.w() * 0.62;
            g.neck_y = b.y0 + b.h() * 0.72;
            g.belly = {-b.w() * 0.28, b.y0 + b.h() * 0.62, b.w() * 0.28, b.y1 - b.h() * 0.12};
            break;
        // Narrow head wear, as the ears stand at 0.2 of the width on both sides.
        case BodyShape::Bunny: g.head_w = b.w() * 0.36; break;
        case BodyShape::Drop:
            g.eye_y = b.y0 + b.h() * 0.56;
            g.mouth_y = b.y0 + b.h() * 0.74;
            g.eye_dx = b.w() * 0.2;
            g.arm_y = b.y0 + b.h() * 0.7;
            g.arm_x = b.w() * 0.42;
            g.head_w = b.w() * 0.35;
            // The tip is too thin to carry anything, so the head anchor moves 34 down to where the
            // drop is wider. Eyes and mouth sit low for the same reason.
            g.head_y = b.y0 + 34;
            g.side_half_w = b.w() * 0.48;
            g.neck_y = b.y0 + b.h() * 0.86;
            g.belly = {-b.w() * 0.25, b.y0 + b.h() * 0.76, b.w() * 0.25, b.y1 - b.h() * 0.04};
            break;
        case BodyShape::Cloud:
            g.eye_y = b.y0 + b.h() * 0.5;
            g.mouth_y = b.y0 + b.h() * 0.7;
            g.head_w = b.w() * 0.4;
            g.head_y = b.y0 + 14;
            // The top of the cloud is uneven, so the head anchor moves a little to the right and
            // 14 down into the bumps.
            g.head_x = b.w() * 0.03;
            g.arm_x = b.w() * 0.44;
            g.arm_y = b.y0 + b.h() * 0.64;
            break;
        case BodyShape::Frog:
            // The eyes sit at the top edge, in the bumps that draw_shape_back draws around this
            // point. The fixed radius of 34 fits the fixed bump size of 56 by 52, so changing one
            // calls for a look at the other.
            g.eye_y = b.y0 + 6;
            g.eye_dx = b.w() * 0.25;
            g.eye_r = 34;
            g.mouth_y = b.y0 + b.h() * 0.55;
            g.mouth_w = b.w() * 0.34;
            // The bumps reach 46 above the box, so the head anchor is raised to sit between them
            // near their tops.
            g.head_y = b.y0 - 40;
            g.head_w = b.w() * 0.3;
            g.arm_y = b.y0 + b.h() * 0.6;
            g.side_half_w = b.w() * 0.46;
            g.belly = {-b.w() * 0.3, b.y0 + b.h() * 0.62, b.w() * 0.3, b.y1 - b.h() * 0.05};
            break;
        case BodyShape::Bear:
            g.eye_y = b.y0 + b.h() * 0.4;
            g.mouth_y = b.y0 + b.h() * 0.63;
            g.head_w = b.w() * 0.42;
            break;
        case BodyShape::Ball: break;
    }
    return g;
}

namespace {

void ear_triangle(cairo_t* cr, double bx, double by, double tipx, double tipy, double half) {
    // bx and by are the middle of the base, and half is half its width. The control points 10 to
    // each side of the tip and 6 below it blunt the point slightly.
    cairo_move_to(cr, bx - half, by);
    cairo_curve_to(cr, bx - half * 0.6, by - (by - tipy) * 0.6, tipx - 10, tipy + 6, tipx, tipy);
    cairo_curve_to(cr, tipx + 10, tipy + 6, bx + half * 0.6, by - (by - tipy) * 0.5, bx + half, by);
    cairo_close_path(cr);
}

// A fat cone that curves outwards; dir is -1 for the left horn, 1 for the right.
void horn(cairo_t* cr, double bx, double by, double dir) {
    // Multiplying each x offset by dir mirrors the horn. For dir 1 the base runs from bx - 24 to
    // bx + 28 and the tip is at bx + 44, 88 above by.
    cairo_move_to(cr, bx - dir * 24, by + 10);
    cairo_curve_to(cr, bx - dir * 22, by - 40, bx + dir * 4, by - 76, bx + dir * 44, by - 88);
    cairo_curve_to(cr, bx + dir * 30, by - 62, bx + dir * 28, by - 30, bx + dir * 28, by + 10);
    cairo_close_path(cr);
}

}  // namespace

// Draws what sits behind the body. Roots and lower edges reach into the body's box, so this has to
// run before the body is filled, or the seams would lie on top of it. Shapes without such parts
// draw nothing.
void draw_shape_back(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g) {
    const Box& b = g.box;
    CartoonStyle part;
    part.outline = kOutline;
    part.highlight = 0;
    switch (look.shape) {
        case BodyShape::Cat:
            for (double s : {-1.0, 1.0}) {
                // s mirrors the ear. At width 290 the base is centred at 87 and the tip at about
                // 104, so both ears lean outwards.
                const double bx = s * b.w() * 0.3, by = b.y0 + 40;
                cartoon_fill(
                    cr, [=](cairo_t* c) { ear_triangle(c, bx, by, s * b.w() * 0.36, b.y0 - 62, 48); }, look.body, part);
                // The inner ear has half the base width and a tip 26 lower, which leaves a border
                // of body colour around it.
                flat_fill(
                    cr, [=](cairo_t* c) { ear_triangle(c, bx + s * 2, by - 8, s * b.w() * 0.35, b.y0 - 36, 24); },
                    look.accent, 0);
            }
            // The tail curls up from behind the right side.
            ink_stroke(
                cr,
                [=](cairo_t* c) {
                    cairo_move_to(c, b.x1 - 40, b.y1 - 40);
                    cairo_curve_to(c, b.x1 + 60, b.y1 - 30, b.x1 + 40, b.y0 + 60, b.x1 + 70, b.y0 + 50);
                },
                40);
            // The same curve again, narrower and in the body colour: 40 against 22 leaves 9 on
            // each side, equal to kOutline. Both curves have to stay identical, or the border
            // becomes uneven.
            ink_stroke(
                cr,
                [=](cairo_t* c) {
                    cairo_move_to(c, b.x1 - 40, b.y1 - 40);
                    cairo_curve_to(c, b.x1 + 60, b.y1 - 30, b.x1 + 40, b.y0 + 60, b.x1 + 70, b.y0 + 50);
                },
                22, look.body);
            break;
        case BodyShape::Bunny:
            for (double s : {-1.0, 1.0}) {
                const double x = s * b.w() * 0.2;
                SavedState st(cr);
                // The origin moves to the ear's root, 30 below the top of the box, so that the
                // rotation of about 9 degrees tips the ear outwards around it. The ellipse reaches
                // 18 past the root into the body.
                cairo_translate(cr, x, b.y0 + 30);
                cairo_rotate(cr, s * 0.16);
                cartoon_fill(
                    cr, [](cairo_t* c) { ellipse_path(c, 0, -70, 34, 88); }, look.body, part);
                flat_fill(
                    cr, [](cairo_t* c) { ellipse_path(c, 0, -68, 17, 64); }, look.accent, 0);
            }
            break;
        case BodyShape::Bear:
            for (double s : {-1.0, 1.0}) {
                // Set 36 below the top with a radius of 44, so most of each ear is behind the head
                // and only its outer part shows.
                const double x = s * b.w() * 0.34, y = b.y0 + 36;
                cartoon_fill(
                    cr, [=](cairo_t* c) { ellipse_path(c, x, y, 44, 44); }, look.body, part);
                flat_fill(
                    cr, [=](cairo_t* c) { ellipse_path(c, x, y + 2, 24, 24); }, look.accent, 0);
            }
            break;
        case BodyShape::Monster: {
            const Rgb horn_colour = hex(0xfff1d6);
            for (double s : {-1.0, 1.0}) {
                // The horn's base ends 10 below by, which puts it 56 under the top of the box,
                // behind the body.
                const double bx = s * b.w() * 0.24, by = b.y0 + 46;
                cartoon_fill_decorated(
                    cr, [=](cairo_t* c) { horn(c, bx, by, s); }, horn_colour, part,
                    [&] {
                        // Ridges across the horn.
                        for (int k = 0; k < 2; ++k) {
                            // Two ridges, 22 and 44 above by. They start on the side nearer the
                            // centreline and rise outwards, following the lean of the horn.
                            const double y = by - 22 - k * 22;
                            ink_stroke(
                                cr,
                                [=](cairo_t* c) {
                                    cairo_move_to(c, bx - s * 30, y + 6);
                                    cairo_curve_to(c, bx, y - 4, bx + s * 14, y - 6, bx + s * 40, y - 12);
                                },
                                5, with_alpha(kInk, 0.35));
                        }
                    });
            }
            break;
        }
        case BodyShape::Bird: {
            // Three feather curls on the crown, unless a hat covers the crown.
            const bool covered = look.head == HeadWear::TopHat || look.head == HeadWear::Beanie ||
                                 look.head == HeadWear::Cap || look.head == HeadWear::Propeller ||
                                 look.head == HeadWear::PartyHat || look.head == HeadWear::Crown;
            // Leaves the switch, so a covered crown gets no curls. Head wear missing from the list
            // above, such as headphones, keeps them.
            if (covered) break;
            for (int k = -1; k <= 1; ++k) {
                SavedState st(cr);
                cairo_translate(cr, k * 14, b.y0 + 12);
                // k of -1, 0 and 1 fans the curls out by about 26 degrees to the left, upright,
                // and to the right.
                cairo_rotate(cr, k * 0.45);
                cartoon_fill(
                    cr, [](cairo_t* c) { ellipse_path(c, 0, -34, 13, 38); }, darken(look.body, 0.08), part);
            }
            break;
        }
        case BodyShape::Robot: {
            // Lists the head wear that leaves room for an antenna, the reverse of the bird's list.
            // A head wear added later and left out of both gives birds their curls but robots no
            // antenna.
            const bool antenna = look.head == HeadWear::None || look.head == HeadWear::Headphones ||
                                 look.head == HeadWear::Bow || look.head == HeadWear::Flower ||
                                 look.head == HeadWear::Halo;
            if (antenna) {
                ink_stroke(
                    cr,
                    [=](cairo_t* c) {
                        cairo_move_to(c, 0, b.y0 + 10);
                        cairo_line_to(c, 0, b.y0 - 52);
                    },
                    20);
                // The rod is drawn twice on the same line, 20 and then 8 wide, which leaves a
                // border of 6 on each side.
                ink_stroke(
                    cr,
                    [=](cairo_t* c) {
                        cairo_move_to(c, 0, b.y0 + 10);
                        cairo_line_to(c, 0, b.y0 - 52);
                    },
                    8, hex(0xc9d3e0));
                // Comes after the rod to cover its end: the knob reaches from 80 to 44 above the
                // box, and the rod stops at 52.
                cartoon_fill(
                    cr, [=](cairo_t* c) { ellipse_path(c, 0, b.y0 - 62, 18, 18); }, look.wear, part);
            }
            for (double s : {-1.0, 1.0}) {
                // At width 270 the centre is at 141 and the plate spans 125 to 157, so 10 lies
                // behind the body and 22 sticks out, level with the eyes.
                const double x = s * (b.w() / 2 + 6);
                cartoon_fill(
                    cr, [=](cairo_t* c) { rounded_rect_path(c, x - 16, g.eye_y - 30, 32, 60, 12); }, hex(0xc9d3e0),
                    part);
            }
            break;
        }
        case BodyShape::Frog:
            for (double s : {-1.0, 1.0}) {
                // Uses the eye anchors themselves, so the bumps move along when eye_dx or eye_y
                // changes.
                cartoon_fill(
                    cr, [=](cairo_t* c) { ellipse_path(c, s * g.eye_dx, g.eye_y, 56, 52); }, look.body, part);
            }
            break;
        default: break;
    }
}

// Draws details that lie on top of the body, so it has to run after the body is filled. Only the
// bear, the cat and the robot have any.
void draw_shape_front(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g) {
    const Box& b = g.box;
    switch (look.shape) {
        case BodyShape::Bear: {
            // Puts the muzzle 22 below the midpoint between eyes and mouth. At height 275 these
            // are 63 apart, so mouth_y falls about 10 below the muzzle's centre, well inside it,
            // and a mouth drawn earlier would be covered.
            const double y = (g.mouth_y + g.eye_y) / 2 + 22;
            flat_fill(
                cr, [=](cairo_t* c) { ellipse_path(c, 0, y, g.mouth_w * 1.05, 42); }, lighten(look.accent, 0.3), 6,
                with_alpha(kInk, 0.55));
            // Taking the 22 off again puts the nose exactly midway between eyes and mouth.
            flat_fill(
                cr, [=](cairo_t* c) { ellipse_path(c, 0, y - 22, 16, 11); }, kInk, 0);
            break;
        }
        case BodyShape::Cat:
            for (double s : {-1.0, 1.0}) {
                for (int k = 0; k < 2; ++k) {
                    ink_stroke(
                        cr,
                        [=](cairo_t* c) {
                            // The upper whisker, k = 0, starts 16 above the mouth and rises 8
                            // towards its outer end. The lower one starts level with the mouth and
                            // falls by 6.
                            const double y = g.mouth_y - 16 + k * 16;
                            cairo_move_to(c, s * b.w() * 0.3, y);
                            cairo_line_to(c, s * b.w() * 0.47, y - 8 + k * 14);
                        },
                        5);
                }
            }
            break;
        case BodyShape::Robot:
            for (double s : {-1.0, 1.0}) {
                // The bolts sit 24 in from the top and sides. With a radius of 7 they stay inside
                // the body's rounded corner of 44.
                flat_fill(
                    cr, [=](cairo_t* c) { ellipse_path(c, s * (b.w() / 2 - 24), b.y0 + 24, 7, 7); }, hex(0xe6edf5), 4);
            }
            break;
        default: break;
    }
}

}  // namespace gen_art
