/*
 * Creates and frees a cairo image surface together with its context, and turns the pixels into PNG
 * bytes by having cairo write through a callback into a string.
 */
#include "art_canvas.h"

#include <stdexcept>

namespace gen_art {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // cairo_create on a failed surface returns a context already in an error state, so this one
    // check covers both calls.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo: cannot create canvas");
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {
cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::string Canvas::png() const {
    // Finishes any pending drawing before the pixels are read.
    cairo_surface_flush(surface_);
    std::string bytes;
    if (cairo_surface_write_to_png_stream(surface_, append_bytes, &bytes) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cairo: cannot encode PNG");
    return bytes;
}

}  // namespace gen_art
