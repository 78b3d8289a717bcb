// Head wear (hats, bows, headphones, ...) and the extras worn on the body
// or face (glasses, scarves, bow ties).
#pragma once

#include <cairo.h>

#include "body_shape.h"
#include "character_look.h"

namespace gen_art {

void draw_head_wear(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g);
// Scarf and bow tie: drawn over the body, under the face.
void draw_body_extra(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g);
// Glasses: drawn over the eyes.
void draw_face_extra(cairo_t* cr, const CharacterLook& look, const BodyGeometry& g);

}  // namespace gen_art
