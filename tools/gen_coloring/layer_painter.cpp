/*
 * Runs a drawing function once per layer, each time on a fresh white canvas, and encodes each
 * canvas as a PNG. The generator builds a cairo path and hands it to a LayerPainter method, which
 * paints it according to the layer and leaves the path empty for the next shape. On the lines
 * layer a flood fill then blackens the enclosed areas that are too small, before encoding.
 */
#include "layer_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "gen_art/art_canvas.h"

namespace gen_coloring {

LayerPainter::LayerPainter(cairo_t* cr, Layer layer, int width, int height, int minPixels)
    : cr_(cr), layer_(layer), width_(width), height_(height), minPixels_(minPixels) {}

bool LayerPainter::keepsArea(double w, double h) const {
    // Clamping each side stops two negative differences from multiplying into a positive area.
    // With a line width of 10 and minPixels_ 200, a 30 x 30 shape keeps 400 and passes the bound
    // of 300; 25 x 25 keeps 225 and fails.
    const double inside = std::max(0.0, w - lineWidth_) * std::max(0.0, h - lineWidth_);
    // Antialiasing and curved edges eat into the estimate; half as much again keeps it clear.
    return inside >= 1.5 * minPixels_ && inside > 0;
}

void LayerPainter::region(const Rgb& fill) {
    if (layer_ == Layer::Colors) {
        gen_art::set_source(cr_, fill);
        cairo_fill(cr_);
        return;
    }
    // White goes first, since the stroke is centred on the path and the fill would cover its inner
    // half.
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_fill_preserve(cr_);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_set_line_width(cr_, lineWidth_);
    cairo_stroke(cr_);
}

void LayerPainter::blob(const Rgb& fill) {
    if (layer_ == Layer::Colors) {
        // The fill reaches under its whole outline, as a region's does under half of it.
        gen_art::set_source(cr_, fill);
        cairo_set_line_width(cr_, 2 * lineWidth_);
        cairo_stroke_preserve(cr_);
        cairo_fill(cr_);
        return;
    }
    // Every piece's outline at twice the width, then the union's inside
    // painted white over it: only the outer half of the outer edge stays.
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_set_line_width(cr_, 2 * lineWidth_);
    cairo_stroke_preserve(cr_);
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_fill(cr_);
}

void LayerPainter::line() {
    if (layer_ == Layer::Colors) {
        // Dropping the path matters: left in place, it would join the next shape's fill.
        cairo_new_path(cr_);
        return;
    }
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_set_line_width(cr_, lineWidth_);
    cairo_stroke(cr_);
}

void LayerPainter::ink() {
    if (layer_ == Layer::Colors) {
        cairo_new_path(cr_);
        return;
    }
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_fill(cr_);
}

int inkSmallAreas(cairo_surface_t* lines, int minPixels) {
    cairo_surface_flush(lines);
    const int w = cairo_image_surface_get_width(lines), h = cairo_image_surface_get_height(lines);
    const int stride = cairo_image_surface_get_stride(lines);
    unsigned char* data = cairo_image_surface_get_data(lines);
    // Rows are found through the stride, in bytes, because cairo may pad them beyond w pixels.
    auto px = [&](int i) -> uint32_t& { return reinterpret_cast<uint32_t*>(data + (i / w) * stride)[i % w]; };
    auto open = [&](int i) { return (px(i) & 0xff) >= 128; };  // black on white: blue tells them apart
    std::vector<int> label(static_cast<size_t>(w) * h, -1), stack, members;
    int inked = 0, next = 0;
    for (int start = 0; start < w * h; ++start) {
        if (label[start] >= 0 || !open(start)) continue;
        members.clear();
        stack.push_back(start);
        // Labelled when pushed, not when popped, so a pixel enters the stack only once.
        label[start] = next;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            members.push_back(i);
            const int x = i % w, y = i / w;
            // -1 marks a neighbour outside the picture; the x tests keep the fill from wrapping
            // into an adjacent row. Diagonal contact does not join areas.
            for (int n : {x > 0 ? i - 1 : -1, x + 1 < w ? i + 1 : -1, y > 0 ? i - w : -1, y + 1 < h ? i + w : -1}) {
                if (n >= 0 && label[n] < 0 && open(n)) {
                    label[n] = next;
                    stack.push_back(n);
                }
            }
        }
        ++next;
        if (static_cast<int>(members.size()) < minPixels) {
            for (int i : members) px(i) = 0xff000000u;
            ++inked;
        }
    }
    // Pixels were written behind cairo's back, so it must be told before it uses the surface
    // again.
    cairo_surface_mark_dirty(lines);
    return inked;
}

PictureLayers paintLayers(int width, int height, const PaintFn& paint, double minArea) {
    PictureLayers out;
    out.width = width;
    out.height = height;
    for (Layer layer : {Layer::Lines, Layer::Colors}) {
        gen_art::Canvas canvas(width, height);
        cairo_set_source_rgb(canvas.cr(), 1, 1, 1);
        cairo_paint(canvas.cr());
        // Rounded down: 0.0017 of 1024 x 1024 gives 1782 pixels. Zero turns the inking off.
        const int minPixels = static_cast<int>(minArea * width * height);
        LayerPainter painter(canvas.cr(), layer, width, height, minPixels);
        paint(painter);
        if (layer == Layer::Lines && minPixels > 0) inkSmallAreas(canvas.surface(), minPixels);
        (layer == Layer::Lines ? out.linesPng : out.colorsPng) = canvas.png();
    }
    return out;
}

}  // namespace gen_coloring
