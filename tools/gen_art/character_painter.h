// Draws one whole character in one pose. The caller places the origin at
// the point on the ground between the character's feet.
#pragma once

#include <cairo.h>

#include "character_look.h"
#include "character_pose.h"

namespace gen_art {

void paint_character(cairo_t* cr, const CharacterLook& look, const Pose& pose);

// Where the top of the head ends up in a pose, in the painter's frame
// (used to place music notes around a singing character).
struct HeadPoint {
    double x, y, half_w;
};
HeadPoint head_point(const CharacterLook& look, const Pose& pose);

}  // namespace gen_art
