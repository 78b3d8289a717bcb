// The quads an Image is made of: one for a simple image (fitted to the
// texture's aspect on request), nine for a 9-sliced one whose corners keep
// their pixel size while the edges and middle stretch, each cut to the filled
// part of the rectangle when only a fraction is shown (progress bars).
#pragma once
#include <array>
#include <vector>

#include "engine/math.h"
#include "engine/ui/uv_repeat.h"

namespace engine {

enum class FillOrigin { Left, Right };

struct ImageShape {
    Rect rect;                      // the object's rectangle, local canvas units
    Vec2 textureSize;               // pixels; (0, 0) without a texture
    bool preserveAspect = false;    // fit the texture's aspect inside rect, centred
    std::array<float, 4> border{};  // left, bottom, right, top in texture pixels; all 0: not sliced
    float fillAmount = 1;           // 0..1 of the width shown
    FillOrigin fillOrigin = FillOrigin::Left;
};

// Appends the quads (UVs v up, within 0..1) to out.
void buildImageQuads(const ImageShape& shape, std::vector<UvTile>& out);

}  // namespace engine
