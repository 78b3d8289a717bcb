// Full-screen backgrounds (1080x1920) of the home, list, play and loading
// screens: cheerful gradients with shapes, calm in the middle where the
// screen's own content sits.
#pragma once

#include <vector>

#include "art_item.h"

namespace gen_art {

std::vector<ArtItem> background_items();

}  // namespace gen_art
