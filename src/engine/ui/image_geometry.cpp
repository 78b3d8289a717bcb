/*
 * Computes the rectangles and texture coordinates of an image without touching any engine object.
 * buildImageQuads() first lays out the whole picture, either as a grid from two sliceAxis() calls
 * or as one quad that fitted() may shrink, and then trims it with clipX() when it is partly
 * filled. Trimming comes last, so a progress bar uncovers a picture that keeps its scale.
 */
#include "engine/ui/image_geometry.h"

#include <algorithm>

namespace engine {
namespace {

// Shrinks one side and centres the result. A square texture in a 200 x 100 rectangle has aspect 1
// against 2, so the width becomes 100 and x moves by 50. An empty texture or rectangle comes back
// unchanged, which also avoids dividing by zero.
Rect fitted(const Rect& r, Vec2 texture) {
    if (texture.x <= 0 || texture.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = texture.x / texture.y;
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

// The edges of a sliced axis: positions and texture coordinates of the
// four lines (start, after the first border, before the second, end).
void sliceAxis(float start, float length, float first, float second, float texture, float pos[4], float uv[4]) {
    if (first + second > length && first + second > 0) {
        // Borders wider than the rectangle shrink together.
        float k = length / (first + second);
        first *= k;
        second *= k;
    }
    pos[0] = start;
    pos[1] = start + first;
    pos[2] = start + length - second;
    pos[3] = start + length;
    float f = texture > 0 ? first / texture : 0, s = texture > 0 ? second / texture : 0;
    uv[0] = 0;
    uv[1] = f;
    uv[2] = 1 - s;
    uv[3] = 1;
}

// Keeps the part of an axis-aligned quad with x in [lo, hi].
bool clipX(UvTile& q, float lo, float hi) {
    float x0 = q.position.x, x1 = q.position.x + q.position.width;
    float c0 = std::max(x0, lo), c1 = std::min(x1, hi);
    if (c1 <= c0) return false;
    float u0 = q.uv.x, du = q.uv.width;
    // Texture coordinates follow x linearly, so the cut crops the picture instead of squeezing it:
    // a quad over x 0..100 with u 0..1, cut at 40, ends at u 0.4.
    auto uAt = [&](float x) { return x1 == x0 ? u0 : u0 + du * (x - x0) / (x1 - x0); };
    float nu0 = uAt(c0), nu1 = uAt(c1);
    q.position.x = c0;
    q.position.width = c1 - c0;
    q.uv.x = nu0;
    q.uv.width = nu1 - nu0;
    return true;
}

bool sliced(const ImageShape& s) {
    return s.textureSize.x > 0 && s.textureSize.y > 0 &&
           std::any_of(s.border.begin(), s.border.end(), [](float b) { return b > 0; });
}

}  // namespace

void buildImageQuads(const ImageShape& shape, std::vector<UvTile>& out) {
    float fill = std::clamp(shape.fillAmount, 0.f, 1.f);
    if (fill <= 0 || shape.rect.width <= 0 || shape.rect.height <= 0) return;
    // Quads already in the caller's list lie before this index and are not clipped.
    std::size_t first = out.size();
    Rect area = shape.rect;
    // Slicing takes precedence: preserveAspect is read only for the single quad.
    if (sliced(shape)) {
        float xs[4], us[4], ys[4], vs[4];
        sliceAxis(area.x, area.width, shape.border[0], shape.border[2], shape.textureSize.x, xs, us);
        sliceAxis(area.y, area.height, shape.border[1], shape.border[3], shape.textureSize.y, ys, vs);
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // A border of 0 makes an empty strip, so an image sliced only on the left and
                // right yields three quads, not nine.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                out.push_back({{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                               {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}});
            }
    } else {
        if (shape.preserveAspect) area = fitted(area, shape.textureSize);
        out.push_back({area, {0, 0, 1, 1}});
    }
    if (fill >= 1) return;
    // The fill is measured on the fitted area, not the full rectangle. For an area 100 wide at x 0
    // and a fill of 0.4, Left keeps 0..40 and Right keeps 60..100.
    float lo = area.x, hi = area.x + area.width;
    if (shape.fillOrigin == FillOrigin::Left) hi = area.x + area.width * fill;
    else lo = area.x + area.width * (1 - fill);
    std::size_t kept = first;
    // Survivors are moved down over dropped quads in place; kept never passes i, so no unread quad
    // is overwritten.
    for (std::size_t i = first; i < out.size(); ++i)
        if (clipX(out[i], lo, hi)) out[kept++] = out[i];
    out.resize(kept);
}

}  // namespace engine
