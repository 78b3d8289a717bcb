/*
 * Paints four landscape scenes, each from a seed. A paint function creates a Scene, which binds
 * the painter, sets the line width, seeds the random numbers and may mirror the drawing; it then
 * works from the sky to the foreground, so nearer shapes cover farther ones, and ends with the
 * frame. Positions are mostly fractions of width and height, which keeps the layout the same at
 * other sizes. All choices come from one random sequence, so adding or removing a draw changes
 * everything drawn after it for existing seeds.
 */
#include "picture_painters.h"

#include <algorithm>

#include "art_kit.h"

namespace gen_coloring {

namespace {

// Every colour a scene can hold is at least 10 apart (CIEDE2000) from every
// other colour that can share a scene with it, so each number of the palette
// reads as its own colour; white is the one near-white (clouds, snow, sails,
// daisies). Shared roles reuse one colour: the flowers' hearts are the sun's,
// the windows and the lake the blue petals'.
const Rgb kSun = hex(0xffd54f), kRay = hex(0xffb74d), kCloud = hex(0xffffff);
const Rgb kHillFar = hex(0xd0e8b5), kHillMid = hex(0x9ccc65), kHillNear = hex(0x689f38);
const Rgb kTrunk = hex(0x8d6e63), kCrown = hex(0x2e7d32), kCrownLight = hex(0xcddc39);
const std::vector<Rgb> kWalls = {hex(0xfff3c4), hex(0xffccbc), hex(0xf8bbd0), hex(0xce93d8)};
// The first entry also colours the ball in paintSeaside, and the sailboat's hull picks from this
// list too.
const std::vector<Rgb> kRoofs = {hex(0xe57373), hex(0x8d6e63), hex(0x7986cb), hex(0xff8a65)};
const Rgb kChimney = hex(0xbcaaa4), kDoor = hex(0x6d4c41), kBlue = hex(0x4fc3f7), kWindow = kBlue;
// Constants in one source file are initialised from top to bottom, so kCloud and kBlue have to
// stay defined above this list.
const std::vector<Rgb> kPetals = {hex(0xf06292), kCloud, hex(0xba68c8), hex(0xff8a65), kBlue};

// One scene drawn in the painter's pixels; `u` is the picture height.
struct Scene {
    LayerPainter& p;
    cairo_t* cr;
    double W, H, u;
    Rng rng;

    // The salt differs per scene, so equal seeds in two scenes do not share a random sequence. The
    // line width is a fraction of the width: 0.011 at 1024 pixels gives about 11.3.
    Scene(LayerPainter& painter, uint64_t seed, uint64_t salt, double line)
        : p(painter), cr(painter.cr()), W(painter.width()), H(painter.height()), u(painter.height()), rng(seed, salt) {
        p.setLineWidth(W * line);
        // Half of the seeds see the scene from the other side.
        if (rng.chance(0.5)) {
            // Together these map x to W - x, so something placed at 0.16 W shows up at 0.84 W. The
            // flip stays on the context, and all later drawing in the scene uses unmirrored
            // coordinates.
            cairo_translate(cr, W, 0);
            cairo_scale(cr, -1, 1);
        }
    }

    // A day, evening or dawn sky with the sun and a cloud, each placed
    // within a range of the width.
    void sky(double sunFrom, double sunTo, double sunR, double cloudFrom, double cloudTo, double cloudS) {
        // Pale enough to sit behind everything, not so pale that they count as white.
        static const Rgb skies[] = {hex(0xbfe3f5), hex(0xe1d5f5), hex(0xb2ebf2)};
        rectPath(cr, 0, 0, W, H);
        p.region(skies[rng.range(0, 2)]);
        sun({W * rng.uniform(sunFrom, sunTo), H * 0.16}, H * sunR);
        cloud({W * rng.uniform(cloudFrom, cloudTo), H * 0.14}, H * cloudS);
    }

    // The picture's border: the hills and the path run past the bottom
    // edge, so their outlines would leave it open.
    void frame() {
        // Each scene calls this last, so that no hill or flower covers the border.
        rectPath(cr, 0, 0, W, H);
        p.line();
    }

    // The rays start at 1.25 r, which leaves a ring of sky around the disc. They reach 1.85 r, so
    // even the largest sun used here, 0.075 H, extends 0.139 H and stays below the top edge from
    // its centre at 0.16 H.
    void sun(Pt at, double r) {
        const int rays = 10;
        for (int i = 0; i < rays; ++i) {
            const double t = i * 2 * kPi / rays;
            polygonPath(cr, {polar(at, r * 1.25, t - 0.16), polar(at, r * 1.85, t), polar(at, r * 1.25, t + 0.16)});
            p.region(kRay);
        }
        circlePath(cr, at, r);
        p.region(kSun);
    }

    void cloud(Pt at, double s) {
        circlePath(cr, {at.x - s * 0.9, at.y + s * 0.15}, s * 0.55);
        circlePath(cr, {at.x, at.y - s * 0.15}, s * 0.75);
        circlePath(cr, {at.x + s * 0.9, at.y + s * 0.1}, s * 0.6);
        // The box fills the gaps under the circles and gives a flat base: its lower edge is at 0.7
        // s, as are the lowest points of the left (0.15 + 0.55) and right (0.1 + 0.6) circles.
        rectPath(cr, at.x - s * 0.9, at.y + s * 0.1, s * 1.8, s * 0.6);
        // The circles and the box overlap and run in the same direction, so the winding rule fills
        // the overlaps; the even-odd rule would leave holes there.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        p.blob(kCloud);
    }

    // A band from a wavy top edge down to the bottom of the picture.
    void hill(double base, double height, double waves, double phase, const Rgb& c, double bottom = -1) {
        // The sides and the bottom lie one line width outside the picture, which leaves the wavy
        // top as the visible edge.
        if (bottom < 0) bottom = H + p.lineWidth();
        std::vector<Pt> pts;
        const int n = 64;
        for (int i = 0; i <= n; ++i) {
            const double x = -p.lineWidth() + (W + 2 * p.lineWidth()) * i / n;
            // The weights 0.6 and 0.4 add up to 1, so the edge stays within base ± height.
            const double y = base - height * (0.6 * std::sin(x / W * waves * kPi + phase) +
                                              0.4 * std::sin(x / W * waves * 2.3 * kPi + phase * 1.7));
            pts.push_back({x, y});
        }
        pts.push_back({W + p.lineWidth(), bottom});
        pts.push_back({-p.lineWidth(), bottom});
        polygonPath(cr, pts);
        p.region(c);
    }

    // Must repeat the formula in hill exactly. Callers pass the values they gave to hill to find
    // the ground under a house or tree, and a difference would leave those floating or sunken.
    double hillTop(double base, double height, double waves, double phase, double x) const {
        return base - height * (0.6 * std::sin(x / W * waves * kPi + phase) +
                                0.4 * std::sin(x / W * waves * 2.3 * kPi + phase * 1.7));
    }

    // The trunk ends at 0.9 s, inside the crown that starts at 0.7 s, so no gap shows. The tree is
    // 1.8 s tall and takes one random draw for its crown.
    void roundTree(Pt foot, double s) {
        rectPath(cr, foot.x - s * 0.15, foot.y - s * 0.9, s * 0.3, s * 0.9);
        p.region(kTrunk);
        circlePath(cr, {foot.x, foot.y - s * 1.25}, s * 0.55);
        circlePath(cr, {foot.x - s * 0.35, foot.y - s * 0.95}, s * 0.38);
        circlePath(cr, {foot.x + s * 0.35, foot.y - s * 0.95}, s * 0.38);
        p.blob(rng.chance(0.5) ? kCrown : kCrownLight);
    }

    void pineTree(Pt foot, double s) {
        rectPath(cr, foot.x - s * 0.1, foot.y - s * 0.5, s * 0.2, s * 0.5);
        p.region(kTrunk);
        for (int i = 0; i < 3; ++i) {
            // Each tier is 0.75 s high but only 0.45 s above the last, so it covers the tip of the
            // one below. The half-widths shrink from 0.75 s to 0.58 s and 0.41 s.
            const double y = foot.y - s * (0.35 + 0.45 * i), w = s * (0.75 - 0.17 * i);
            polygonPath(cr, {{foot.x - w, y}, {foot.x, y - s * 0.75}, {foot.x + w, y}});
            p.region(i % 2 ? kCrownLight : kCrown);
        }
    }

    void house(Pt foot, double s) {
        const double w = s, h = s * 0.75;
        // Both colours are drawn before the size tests below, so the random sequence does not
        // depend on the picture's size.
        const Rgb& wall = kWalls[static_cast<size_t>(rng.range(0, static_cast<int>(kWalls.size()) - 1))];
        const Rgb& roof = kRoofs[static_cast<size_t>(rng.range(0, static_cast<int>(kRoofs.size()) - 1))];
        // The details of a house far away would close up into ink: it is drawn without them.
        if (p.keepsArea(w * 0.2, s * 0.2)) {
            rectPath(cr, foot.x + w * 0.2, foot.y - h - s * 0.6, w * 0.2, s * 0.45);
            p.region(kChimney);  // its foot hidden by the roof
        }
        rectPath(cr, foot.x - w / 2, foot.y - h, w, h);
        p.region(wall);
        polygonPath(
            cr, {{foot.x - w * 0.62, foot.y - h}, {foot.x, foot.y - h - s * 0.55}, {foot.x + w * 0.62, foot.y - h}});
        p.region(roof);
        if (p.keepsArea(w * 0.28, h * 0.42 + w * 0.14)) {
            cairo_move_to(cr, foot.x - w * 0.14, foot.y);
            cairo_line_to(cr, foot.x - w * 0.14, foot.y - h * 0.42);
            // With y pointing down, the angles from pi to 2 pi run over the top, and cairo joins
            // the arc to the left door post by itself.
            cairo_arc(cr, foot.x, foot.y - h * 0.42, w * 0.14, kPi, 2 * kPi);
            cairo_line_to(cr, foot.x + w * 0.14, foot.y);
            cairo_close_path(cr);
            p.region(kDoor);
        }
        // The windows come last because this return ends the house; anything added below it would
        // vanish from small houses too.
        if (!p.keepsArea(w * 0.24, w * 0.24)) return;
        for (double side : {-1.0, 1.0}) {
            // A window spans 0.21 w to 0.45 w from the middle, between the door's edge at 0.14 w
            // and the wall's at 0.5 w.
            rectPath(cr, foot.x + side * w * 0.33 - w * 0.12, foot.y - h * 0.74, w * 0.24, w * 0.24);
            p.region(kWindow);
        }
    }

    void flower(Pt at, double s) {
        const Rgb& petal = kPetals[static_cast<size_t>(rng.range(0, static_cast<int>(kPetals.size()) - 1))];
        cairo_move_to(cr, at.x, at.y + s * 2.2);
        cairo_line_to(cr, at.x, at.y);
        p.line();
        // The first petal points straight up. Neighbouring petals overlap, and the heart drawn
        // afterwards covers the middle where they meet.
        for (int i = 0; i < 5; ++i) circlePath(cr, polar(at, s * 0.75, i * 2 * kPi / 5 - kPi / 2), s * 0.62);
        p.blob(petal);
        circlePath(cr, at, s * 0.5);
        p.region(kSun);
    }
};

}  // namespace

void paintCountryside(LayerPainter& painter, uint64_t seed) {
    Scene s(painter, seed, 11, 0.011);
    const double W = s.W, H = s.H;
    s.sky(0.72, 0.86, 0.07, 0.15, 0.3, 0.07);
    if (s.rng.chance(0.6)) s.cloud({W * s.rng.uniform(0.45, 0.55), H * 0.26}, H * 0.055);
    s.hill(H * 0.5, H * 0.06, s.rng.uniform(1.2, 2.2), s.rng.uniform(0, 2 * kPi), kHillFar);
    // Kept in variables because hillTop needs the same wave and phase that shape this hill.
    const double waves = s.rng.uniform(0.9, 1.5), nearPh = s.rng.uniform(0, 2 * kPi);
    s.hill(H * 0.66, H * 0.05, waves, nearPh, kHillMid);
    const double hx = W * s.rng.uniform(0.3, 0.45);
    // The extra 0.09 H sets the house on the slope below the crest, so the hill rises behind it.
    const double hy = s.hillTop(H * 0.66, H * 0.05, waves, nearPh, hx) + H * 0.09;
    // The path from the door to the bottom edge.
    cairo_move_to(s.cr, hx - H * 0.03, hy);
    // Both sides run 10 units past the bottom edge, so the path's end line is out of sight.
    cairo_curve_to(s.cr, hx - H * 0.02, H * 0.82, W * 0.62, H * 0.85, W * 0.55, H + 10);
    cairo_line_to(s.cr, W * 0.72, H + 10);
    cairo_curve_to(s.cr, W * 0.74, H * 0.84, hx + H * 0.05, H * 0.82, hx + H * 0.03, hy);
    cairo_close_path(s.cr);
    s.p.region(hex(0xe6c88f));  // the path
    if (s.rng.chance(0.5)) {
        // The roofs reach 0.136 H and 0.105 H from their centres, so a distance of 0.33 H leaves
        // about 0.09 H between the two houses.
        const double bx = hx - H * 0.33;
        s.house({bx, s.hillTop(H * 0.66, H * 0.05, waves, nearPh, bx) + H * 0.08}, H * 0.17);
    }
    // Drawn after the path, whose 0.06 H wide top end meets the door, 0.28 * 0.22 H or about 0.062
    // H wide.
    s.house({hx, hy}, H * 0.22);
    s.roundTree({hx + H * 0.3, hy + H * 0.02}, H * 0.12);
    // A round tree takes a random draw for its crown and a pine takes none, so the two branches
    // also lead to different values further on.
    if (s.rng.chance(0.5)) s.pineTree({W * 0.1, H * 0.8}, H * 0.14);
    else s.roundTree({W * 0.12, H * 0.76}, H * 0.14);
    s.roundTree({W * 0.87, H * 0.72}, H * s.rng.uniform(0.1, 0.13));
    const int left = s.rng.range(2, 3), right = s.rng.range(1, 2);
    // The flowers flank the path, which leaves the picture between 0.55 W and 0.72 W: the left
    // ones end at 0.33 W and the right ones start at 0.82 W.
    for (int i = 0; i < left; ++i) s.flower({W * (0.07 + 0.13 * i), H * (0.86 + 0.04 * (i % 2))}, H * 0.04);
    for (int i = 0; i < right; ++i) s.flower({W * (0.82 + 0.1 * i), H * (0.9 - 0.04 * (i % 2))}, H * 0.04);
    s.frame();
}

void paintMountains(LayerPainter& painter, uint64_t seed) {
    Scene s(painter, seed, 12, 0.011);
    const double W = s.W, H = s.H;
    s.sky(0.1, 0.22, 0.06, 0.62, 0.78, 0.06);
    const Rgb rock[] = {hex(0x9fa8da), hex(0x78909c), kChimney, hex(0x7986cb)};
    const int peaks = s.rng.range(2, 4);
    for (int i = 0; i < peaks; ++i) {
        const double px = W * ((i + 0.5) / peaks + s.rng.uniform(-0.04, 0.04));
        // The feet of neighbours always overlap. With four peaks the centres are at most 0.25 W +
        // 0.08 W = 0.33 W apart, while two half-widths add up to at least 0.51 W.
        const double py = H * s.rng.uniform(0.18, 0.34), half = W * s.rng.uniform(0.7, 0.9) / peaks + W * 0.08;
        const double foot = H * 0.62;
        polygonPath(s.cr, {{px - half, foot}, {px, py}, {px + half, foot}});
        // Consecutive indexes give up to four peaks different colours, and the seed shifts the
        // starting colour without using a random draw.
        s.p.region(rock[(static_cast<size_t>(i) + seed) % 4]);
        // Snow cap: the top of the peak down to a zigzag edge.
        const double t = 0.32, sx = half * t * (foot - py) / (foot - H * 0.25) * 0.8, sy = py + (foot - py) * t;
        // The cap stays inside the slopes: sx is the mountain's half-width at that depth times a
        // factor between about 0.61 (lowest peak) and 0.95 (highest).
        std::vector<Pt> cap = {{px, py}, {px + sx, sy}};
        for (int k = 1; k <= 3; ++k) {
            const double x = px + sx - 2 * sx * k / 4.0;
            // The points run from right to left at 0.75, 0.25 and -0.25 sx from the middle; the
            // first and third hang 0.035 H lower, which makes the zigzag.
            cap.push_back({x + sx / 4, sy + (k % 2 ? H * 0.035 : 0)});
        }
        cap.push_back({px - sx, sy});
        polygonPath(s.cr, cap);
        s.p.region(kCloud);
    }
    s.hill(H * 0.66, H * 0.025, 2.0, s.rng.uniform(0, 6), kHillMid);
    const int trees = s.rng.range(5, 7);
    for (int i = 0; i < trees; ++i) {
        s.pineTree({W * ((i + 0.5) / trees + s.rng.uniform(-0.02, 0.02)), H * 0.72}, H * s.rng.uniform(0.09, 0.11));
    }
    // The result is kept because it is needed again after the near hill; asking twice would draw
    // twice.
    const bool lake = s.rng.chance(0.7);
    if (lake) {
        ellipsePath(s.cr, {W * s.rng.uniform(0.42, 0.58), H * 0.86}, W * 0.3, H * 0.08);
        s.p.region(kBlue);
    }
    s.hill(H * 0.95, H * 0.015, 3.0, s.rng.uniform(0, 6), kHillNear);
    s.flower({W * 0.08, H * 0.88}, H * 0.04);
    s.flower({W * 0.92, H * 0.87}, H * 0.04);
    // These flowers stand at 0.32, 0.49 and 0.66 W, where the lake would be, so they appear only
    // without it.
    if (!lake) {
        for (int i = 0; i < 3; ++i) s.flower({W * (0.32 + 0.17 * i), H * (0.85 + 0.03 * (i % 2))}, H * 0.04);
    }
    s.frame();
}

void paintSeaside(LayerPainter& painter, uint64_t seed) {
    Scene s(painter, seed, 13, 0.011);
    cairo_t* cr = s.cr;
    const double W = s.W, H = s.H;
    s.sky(0.6, 0.8, 0.075, 0.15, 0.35, 0.065);
    const Rgb sea[] = {hex(0x4dd0e1), hex(0x29b6f6), hex(0x0288d1)};
    const double swell = s.rng.uniform(4.0, 7.0);
    // The bands lie 0.09 H apart and swing by only 0.012 H, so they never cross. The phase step of
    // 1.3 keeps their waves from lining up.
    for (int i = 0; i < 3; ++i) s.hill(H * (0.45 + 0.09 * i), H * 0.012, swell, i * 1.3, sea[i]);
    // Sailboat on the water.
    const double bx = W * s.rng.uniform(0.4, 0.6), by = H * s.rng.uniform(0.56, 0.6);
    // The hull ends at 0.66 H at the lowest, above the beach, whose edge is never higher than 0.75
    // H.
    polygonPath(
        cr, {{bx - H * 0.12, by}, {bx + H * 0.12, by}, {bx + H * 0.08, by + H * 0.06}, {bx - H * 0.08, by + H * 0.06}});
    s.p.region(kRoofs[static_cast<size_t>(s.rng.range(0, static_cast<int>(kRoofs.size()) - 1))]);
    polygonPath(cr, {{bx - H * 0.005, by - H * 0.02}, {bx - H * 0.005, by - H * 0.27}, {bx - H * 0.12, by - H * 0.02}});
    s.p.region(kCloud);
    polygonPath(cr, {{bx + H * 0.015, by - H * 0.02}, {bx + H * 0.015, by - H * 0.22}, {bx + H * 0.1, by - H * 0.02}});
    s.p.region(kCloud);
    // Beach.
    s.hill(H * 0.78, H * 0.03, 1.4, s.rng.uniform(0, 6), hex(0xf2d7a0));
    // Palm tree.
    const double tx = W * 0.16;
    // The trunk narrows from 0.07 H at the foot to about 0.04 H at the top, and its foot stands
    // well below the beach's edge.
    cairo_move_to(cr, tx - H * 0.03, H * 0.9);
    cairo_curve_to(cr, tx - H * 0.02, H * 0.7, tx + H * 0.02, H * 0.5, tx + H * 0.07, H * 0.36);
    cairo_line_to(cr, tx + H * 0.11, H * 0.38);
    cairo_curve_to(cr, tx + H * 0.07, H * 0.5, tx + H * 0.04, H * 0.7, tx + H * 0.04, H * 0.9);
    cairo_close_path(cr);
    s.p.region(hex(0xc49a6c));
    const Pt crown{tx + H * 0.09, H * 0.36};
    for (int i = 0; i < 6; ++i) {
        const double t = -kPi / 2 + (i - 2.5) * 0.55;
        // The leaves fan out over the upper half: the extra 0.2 turns the outer ones to 1.575
        // radians from upright, nearly level, and opens a wider gap in the middle.
        petalPath(cr, crown, polar(crown, H * 0.2, t + (i < 3 ? -0.2 : 0.2) + kPi * 0.0), H * 0.07);
        s.p.region(i % 2 ? kCrown : kCrownLight);
    }
    // Covers the point where all leaves start, so it has to follow them.
    circlePath(cr, crown, H * 0.03);
    s.p.region(kDoor);
    // Beach umbrella and a ball.
    // Not the sea's blue, nor the white of the other stripes.
    static const Rgb stripes[] = {hex(0xf06292), hex(0xba68c8), hex(0xff8a65), kSun};
    const Rgb stripe = stripes[s.rng.range(0, 3)];
    const Pt um{W * s.rng.uniform(0.72, 0.82), H * 0.8};
    rectPath(cr, um.x - H * 0.008, um.y - H * 0.14, H * 0.016, H * 0.2);
    s.p.region(kChimney);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, um.x, um.y - H * 0.15);
        // Four wedges of 45 degrees form the upper half disc. Starting at the centre makes cairo
        // add the straight edge to the arc, and closing the path adds the other.
        cairo_arc(cr, um.x, um.y - H * 0.15, H * 0.15, kPi + i * kPi / 4, kPi + (i + 1) * kPi / 4);
        cairo_close_path(cr);
        s.p.region(i % 2 ? kCloud : stripe);
    }
    circlePath(cr, {W * s.rng.uniform(0.45, 0.6), H * 0.9}, H * 0.045);
    s.p.region(kRoofs[0]);
    s.frame();
}

void paintVillage(LayerPainter& painter, uint64_t seed) {
    // Thinner lines than in the other scenes leave room for the many small houses.
    Scene s(painter, seed, 14, 0.0065);
    const double W = s.W, H = s.H;
    s.sky(0.84, 0.9, 0.07, 0.12, 0.2, 0.045);
    // The sky call has already placed a cloud near the left edge; these two follow around 0.42 W
    // and 0.69 W.
    for (int i = 1; i < 3; ++i)
        s.cloud({W * (0.15 + 0.27 * i + s.rng.uniform(-0.04, 0.04)), H * (0.1 + 0.05 * (i % 2))}, H * 0.045);
    // Terraces from the back to the front, each with a row of houses and trees.
    // Green meadows between fields of sand and ochre.
    const Rgb fields[] = {kHillFar, hex(0xe6c88f), kHillMid, hex(0xd4a373), kHillNear};
    const int rows = 5;
    for (int r = 0; r < rows; ++r) {
        // Terraces are 0.135 H apart and each swings by 0.018 H, so at least 0.099 H of a terrace
        // shows at any x. Feet stand at most about 0.065 H below the crest in the covered rows, so
        // the next terrace does not hide them.
        const double base = H * (0.3 + 0.135 * r), amp = H * 0.018, ph = s.rng.uniform(0, 2 * kPi);
        s.hill(base, amp, 1.5, ph, fields[r]);
        // Sizes grow from 0.085 H at the back to 0.165 H in front, which gives the depth.
        const double size = H * (0.085 + 0.02 * r);
        double x = W * s.rng.uniform(0.02, 0.07);
        // Here x is the left edge of the next item. Each branch must advance it, or the loop would
        // not end; the last item may be cut by the picture's edge.
        while (x < W - size * 0.4) {
            const double y = s.hillTop(base, amp, 1.5, ph, x) + H * 0.05 + size * 0.1;
            // Values 0 to 4 give a house, 5 and 6 a round tree, 7 and 8 a pine, and 9 a flower.
            const int what = s.rng.range(0, 9);
            if (what < 5) {
                s.house({x + size * 0.55, y}, size);
                // The roof reaches 0.55 + 0.62 = 1.17 sizes, so a step of 1.5 leaves a gap before
                // the next item.
                x += size * 1.5;
            } else if (what < 7) {
                s.roundTree({x + size * 0.35, y}, size * 0.55);
                x += size * 0.85;
            } else if (what < 9) {
                s.pineTree({x + size * 0.35, y}, size * 0.5);
                x += size * 0.8;
            } else {
                s.flower({x + size * 0.3, y - size * 0.3}, H * 0.03);
                x += size * 0.6;
            }
        }
    }
    // This row has fixed places, so the foreground is filled whatever the terraces drew; only the
    // petal colours vary.
    for (int i = 0; i < 8; ++i) s.flower({W * (0.06 + 0.125 * i), H * (0.92 + 0.025 * (i % 2))}, H * 0.03);
    s.frame();
}

}  // namespace gen_coloring
