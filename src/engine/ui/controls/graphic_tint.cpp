/*
 * Remembers the untinted colour and the last written product, so repeated tints start from the
 * base instead of compounding.
 */
#include "engine/ui/controls/graphic_tint.h"

#include "engine/ui/graphic.h"

namespace engine {

void GraphicTint::apply(Graphic& g, Color tint) {
    if (graphic_ != &g || !(g.color == applied_)) {
        graphic_ = &g;
        base_ = g.color;
    }
    applied_ = base_ * tint;
    g.color = applied_;
}

void GraphicTint::restore(Graphic* g) {
    // A colour set by others since the last apply() stays.
    if (g && g == graphic_ && g->color == applied_) g->color = base_;
    graphic_ = nullptr;
}

}  // namespace engine
