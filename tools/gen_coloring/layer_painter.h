// Drawing a generated coloring picture once per layer. A generator describes
// its picture as shapes in painting order through a LayerPainter; run once
// with Layer::Lines it gives the outlines (every shape white with a black
// outline, so later shapes hide the lines they cover), run with Layer::Colors
// it gives the fills alone.
//
//   PictureLayers p = paintLayers(1024, 1024, [&](LayerPainter& lp) {
//       cairo_arc(lp.cr(), 512, 512, 300, 0, 2 * M_PI);
//       lp.region(hex(0xf7c873));
//   });
//
// The drawing function must draw the same thing on every call: it takes its
// random numbers from a generator seeded inside it.
#pragma once

#include <cairo.h>

#include <functional>

#include "gen_art/rgb.h"
#include "picture_layers.h"

namespace gen_coloring {

using gen_art::Rgb;

enum class Layer { Lines, Colors };

class LayerPainter {
public:
    // `minPixels`: enclosed areas of the lines smaller than this are inked over.
    LayerPainter(cairo_t* cr, Layer layer, int width, int height, int minPixels = 0);

    cairo_t* cr() const { return cr_; }
    Layer layer() const { return layer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Width of the outlines; the generators set it from the picture's size.
    void setLineWidth(double w) { lineWidth_ = w; }
    double lineWidth() const { return lineWidth_; }
    // Whether a w x h shape keeps an area big enough to colour once its
    // outline takes a line's width off it, with room to spare; a detail
    // that does not would be inked over, so painters leave it out.
    bool keepsArea(double w, double h) const;

    // The current path is a colourable area with an outline. Clears the path.
    void region(const Rgb& fill);
    // Like region, but only the outer edge of the filled area is outlined:
    // overlapping pieces of one path (circles of a cloud) merge into one area.
    void blob(const Rgb& fill);
    // An outline that is not the edge of a fill (a vein, a ray). Clears the path.
    void line();
    // Solid outline colour (a pupil, a dot): part of the lines, not a region.
    void ink();

private:
    cairo_t* cr_;
    Layer layer_;
    int width_, height_;
    int minPixels_;
    double lineWidth_ = 10;
};

using PaintFn = std::function<void(LayerPainter&)>;

// Paints both layers on white canvases of the given size. Enclosed areas of
// the lines layer smaller than `minArea` (a fraction of the picture) are
// inked over: too small to tap, they become part of the outlines.
PictureLayers paintLayers(int width, int height, const PaintFn& paint, double minArea = 0);

// The inking of paintLayers on an ARGB surface holding black on white;
// returns how many areas it inked.
int inkSmallAreas(cairo_surface_t* lines, int minPixels);

}  // namespace gen_coloring
