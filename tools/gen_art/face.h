// Eyes, mouths and cheeks, drawn at the anchors of a body shape.
#pragma once

#include <cairo.h>

#include "body_shape.h"
#include "character_look.h"
#include "character_pose.h"

namespace gen_art {

void draw_face(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g, const Pose& pose);

}  // namespace gen_art
