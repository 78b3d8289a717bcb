// Cartoon music notes that float around a singing character.
#pragma once

#include <cairo.h>

#include "rgb.h"

namespace gen_art {

enum class NoteKind { Eighth, Beamed, Quarter };

// Note centred near (x, y); size is the note's height.
void draw_music_note(cairo_t* cr, NoteKind kind, double x, double y, double size, double tilt_deg, const Rgb& colour);

}  // namespace gen_art
