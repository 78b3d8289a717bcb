// GraphicTint: multiplies a graphic's colour by a tint (a button's pressed or
// disabled colour) without losing the colour the graphic was given. Whenever
// the graphic's colour differs from what the tint last wrote, someone else set
// it, and that becomes the new base.
#pragma once
#include "engine/math.h"

namespace engine {

class Graphic;

class GraphicTint {
public:
    void apply(Graphic& graphic, Color tint);
    // Puts the base colour back (tint white) and forgets the graphic.
    void restore(Graphic* graphic);

private:
    const Graphic* graphic_ = nullptr;
    Color base_;
    Color applied_;
};

}  // namespace engine
