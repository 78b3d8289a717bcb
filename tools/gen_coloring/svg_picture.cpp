/*
 * Renders one SVG twice at the same pixel size, each time under a different stylesheet, to get an
 * outline picture and a fill picture that line up. The size comes from the viewBox alone, and
 * every step loads the file anew, so no styling carries over from one layer to the next. Failures
 * in librsvg come back as GError objects and leave here as std::runtime_error.
 */
#include "svg_picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "gen_art/art_canvas.h"
#include "layer_painter.h"

namespace gen_coloring {

namespace {

// !important so the rules beat presentation attributes and inline styles;
// the class rules are more specific than `*` and win over it.
constexpr std::string_view kLinesStyle =
    "* { fill: #ffffff !important; stroke: #000000 !important; }\n"
    ".line { fill: none !important; }\n"
    ".ink { fill: #000000 !important; }\n"
    ".fillonly { stroke: none !important; }\n";
// Ink details belong to the outline layer, so their fill is removed here too. The fillonly class
// needs no rule because every stroke is already gone.
constexpr std::string_view kColorsStyle =
    "* { stroke: none !important; }\n"
    ".ink { fill: none !important; }\n";

// The handle is a GObject, so it is released by dropping its reference, not with delete.
struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// Takes ownership of the error: the message is copied before the error is freed. Null gives a
// generic text.
std::string takeError(GError* error) {
    std::string text = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return text;
}

// An empty style leaves the drawing as authored, which is enough for measuring it.
Handle load(const std::filesystem::path& svg, std::string_view style) {
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_file(svg.c_str(), &error));
    if (!handle) throw std::runtime_error("cannot load " + svg.string() + ": " + takeError(error));
    if (!style.empty() && !rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(style.data()),
                                                      style.size(), &error)) {
        throw std::runtime_error("cannot style " + svg.string() + ": " + takeError(error));
    }
    return handle;
}

std::pair<double, double> viewBoxSize(RsvgHandle* handle, const std::filesystem::path& svg) {
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength width{}, height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
    // The sources are drawn in viewBox units; its proportions are the picture's.
    if (!hasViewBox || viewBox.width <= 0 || viewBox.height <= 0) {
        // Without a usable viewBox there are no proportions to scale; the width and height
        // attributes are not used as a substitute.
        throw std::runtime_error(svg.string() + " has no viewBox");
    }
    return {viewBox.width, viewBox.height};
}

// Antialiasing leaves crumbs of a pixel or two where outlines nearly touch;
// they are no areas anyone could colour.
constexpr double kCrumbArea = 0.0001;

// Paints white first, so places the drawing leaves uncovered come out as paper in both layers.
std::string renderLayer(const std::filesystem::path& svg, std::string_view style, int width, int height, bool lines) {
    Handle handle = load(svg, style);
    gen_art::Canvas canvas(width, height);
    cairo_set_source_rgb(canvas.cr(), 1, 1, 1);
    cairo_paint(canvas.cr());
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle.get(), canvas.cr(), &viewport, &error)) {
        throw std::runtime_error("cannot render " + svg.string() + ": " + takeError(error));
    }
    // The limit grows with the picture: 1000 x 1000 pixels give 100. It has to run after the
    // rendering and before the PNG is encoded.
    if (lines) inkSmallAreas(canvas.surface(), static_cast<int>(kCrumbArea * width * height));
    return canvas.png();
}

}  // namespace

// A viewBox of 400 x 300 with a longest side of 1024 scales by 2.56 to 1024 x 768. Each side is at
// least one pixel, even for a very thin drawing.
std::pair<int, int> svgWorkingSize(const std::filesystem::path& svg, int longestSide) {
    Handle handle = load(svg, {});
    const auto [w, h] = viewBoxSize(handle.get(), svg);
    const double scale = longestSide / std::max(w, h);
    return {std::max(1, static_cast<int>(std::lround(w * scale))),
            std::max(1, static_cast<int>(std::lround(h * scale)))};
}

PictureLayers renderSvgLayers(const std::filesystem::path& svg, int longestSide) {
    PictureLayers out;
    std::tie(out.width, out.height) = svgWorkingSize(svg, longestSide);
    out.linesPng = renderLayer(svg, kLinesStyle, out.width, out.height, true);
    out.colorsPng = renderLayer(svg, kColorsStyle, out.width, out.height, false);
    return out;
}

}  // namespace gen_coloring
