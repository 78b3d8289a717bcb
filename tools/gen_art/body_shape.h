// The silhouette of each body shape and the anchor points that the face,
// arms and accessories attach to. Frame: the point between the feet on the
// ground is (0, 0); y grows downwards, so the body lies at negative y.
#pragma once

#include <cairo.h>

#include "character_look.h"
#include "draw.h"

namespace gen_art {

struct BodyGeometry {
    PathFn outline;
    Box box{};
    double head_x = 0, head_y = 0, head_w = 0;  // top of the head, where head wear sits
    double eye_y = 0, eye_dx = 0, eye_r = 0;    // eye centres at (+-eye_dx, eye_y)
    double mouth_y = 0, mouth_w = 0;
    double arm_x = 0, arm_y = 0, arm_len = 0, arm_w = 0;  // right arm root; left is mirrored
    double side_half_w = 0;                               // half width at eye height (headphones)
    double neck_y = 0, neck_half_w = 0;                   // where scarves and bow ties sit
    Box belly{};
    bool feet = true;
    bool arms = true;
    bool wings = false;
    double feet_dx = 0;
    double hover = 0;  // ghosts float above their shadow
};

BodyGeometry body_geometry(const CharacterLook& look);

// Parts of the shape behind the body (ears, horns, tails, antennae, eye bumps).
void draw_shape_back(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g);
// Parts of the shape in front of the body outline (snouts, whiskers, panels).
void draw_shape_front(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g);

}  // namespace gen_art
