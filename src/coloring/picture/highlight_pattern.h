// The picture's default highlight: soft blue diagonal stripes on white that
// tile over the selected colour's regions, so they stand out without hiding
// the outlines around them. The app and leveltool draw the same pattern.
#pragma once
#include <memory>

#include "engine/assets.h"

namespace coloring {

// A new texture of the pattern, or nullptr if it could not be made.
std::shared_ptr<engine::Texture> makeHighlightPattern();

}  // namespace coloring
