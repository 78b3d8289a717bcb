// The two working pictures of one coloring source, as PNG bytes: the outlines
// alone (black on white) and the fills alone (the colour reference).
#pragma once

#include <string>

namespace gen_coloring {

struct PictureLayers {
    int width = 0, height = 0;
    std::string linesPng;
    std::string colorsPng;
};

}  // namespace gen_coloring
