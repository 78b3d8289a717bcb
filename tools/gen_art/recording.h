// Vector recordings of drawings: drawn once, measured (ink extents), then
// replayed at any scale. Used to fit figures into their pictures.
#pragma once

#include <cairo.h>

#include <functional>

#include "draw.h"

namespace gen_art {

class Recording {
public:
    explicit Recording(const std::function<void(cairo_t*)>& draw);
    ~Recording();
    Recording(Recording&& other) noexcept;
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    Recording& operator=(Recording&&) = delete;

    // Bounds of everything drawn, in the drawing's own units.
    const Box& ink() const { return ink_; }
    // Replays the drawing with its origin at (x, y), scaled by `scale`.
    void paint(cairo_t* cr, double x, double y, double scale) const;

private:
    cairo_surface_t* surface_;
    Box ink_{};
};

Box union_box(const Box& a, const Box& b);

}  // namespace gen_art
