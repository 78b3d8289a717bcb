// Rendering a hand-drawn SVG source into its two working pictures with
// librsvg. The drawing is authored once, as filled shapes with outlines in
// painting order; a user stylesheet turns it into either layer:
//   lines   every fill white and every outline black, so shapes still hide
//           the outlines they cover;
//   colors  every outline removed.
// Authoring classes: "line" marks an outline that is not the edge of a fill
// (fill="none"), "ink" a solid outline-coloured detail (a pupil), "fillonly"
// a fill drawn without an outline in both layers (the top of a merged shape).
#pragma once

#include <filesystem>
#include <utility>

#include "picture_layers.h"

namespace gen_coloring {

// Pixel size of the working pictures: the SVG's own proportions with the
// longest side `longestSide`. Throws std::runtime_error for an unreadable SVG.
std::pair<int, int> svgWorkingSize(const std::filesystem::path& svg, int longestSide);

PictureLayers renderSvgLayers(const std::filesystem::path& svg, int longestSide);

}  // namespace gen_coloring
