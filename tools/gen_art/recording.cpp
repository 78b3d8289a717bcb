/*
 * Runs a draw callback once against an unbounded Cairo recording surface and keeps its ink box as
 * corners, then replays the surface as a paint source under the caller's offset and scale.
 */
#include "recording.h"

#include <algorithm>

#include "art_canvas.h"

namespace gen_art {

Recording::Recording(const std::function<void(cairo_t*)>& draw)
    : surface_(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr)) {
    cairo_t* cr = cairo_create(surface_);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    draw(cr);
    cairo_destroy(cr);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(surface_, &x, &y, &w, &h);
    // Cairo reports an origin and a size: x = -5 with w = 20 is stored as -5 to 15.
    ink_ = {x, y, x + w, y + h};
}

Recording::~Recording() {
    if (surface_) cairo_surface_destroy(surface_);
}

Recording::Recording(Recording&& other) noexcept : surface_(other.surface_), ink_(other.ink_) {
    // The destructor skips null, so only the new owner releases the surface.
    other.surface_ = nullptr;
}

void Recording::paint(cairo_t* cr, double x, double y, double scale) const {
    SavedState s(cr);
    // Translating before scaling keeps x and y in the caller's units.
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, surface_, 0, 0);
    cairo_paint(cr);
}

Box union_box(const Box& a, const Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace gen_art
