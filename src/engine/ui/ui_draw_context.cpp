/*
 * Carries a graphic's geometry from local canvas units to device vertices in the shared batch.
 * begin() sets the matrix, opacity and outline list that all later calls use until the next
 * begin(), so it must come first. Local triangles are tested against the clip, reduced to indexed
 * form if they came without indices, and transformed. They then go straight into the batch, or
 * through emit() when outlines need further copies. Geometry already in screen pixels skips the
 * transform and joins at emit(), or bypasses the batch's buffers when large.
 */
#include "engine/ui/ui_draw_context.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/ui/outline.h"
#include "engine/ui/screen_bounds.h"
#include "engine/ui/ui_draw_batch.h"

namespace engine {
namespace {

// Past this size ready-made geometry is drawn straight from its own buffer.
constexpr int kDirectDrawVertices = 4096;

platform::TextureId gpuOf(Texture* texture) { return texture ? texture->gpu() : 0; }

// Factors of 1 or more leave the alpha as it is, so the result cannot exceed 255; negative ones
// give 0. An alpha of 200 at 0.5 becomes 100.
std::uint8_t scaleAlpha(std::uint8_t a, float f) {
    return f >= 1.f ? a : static_cast<std::uint8_t>(std::lround(a * std::max(0.f, f)));
}

}  // namespace

// Resets the snapping and outlines of the previous graphic, but leaves the cull rectangle and
// transient flag alone. The outlines are kept as plain pointers, so the object's components must
// outlive the drawing of this graphic.
void UiDrawContext::begin(Object& object, const Mat2D& localToScreen, const Rect& localRect, float alpha,
                          float canvasScale) {
    object_ = &object;
    matrix_ = localToScreen;
    rect_ = localRect;
    alpha_ = alpha;
    canvasScale_ = canvasScale;
    snapped_ = false;
    outlines_.clear();
    for (auto& c : object.components())
        if (auto* o = dynamic_cast<const Outline*>(c.get()); o && o->enabled) outlines_.push_back(o);
}

// Expects d to be -s because canvas y runs up and screen y down. A rotated or otherwise scaled
// matrix is left untouched, since moving its origin would not put the geometry on whole pixels.
// The tolerance is relative above 1: at scale 2, a difference of up to 0.0002 passes.
void UiDrawContext::snapToPixels() {
    const float s = canvasScale_;
    auto same = [](float a, float b) { return std::fabs(a - b) <= 1e-4f * std::max(1.f, std::fabs(b)); };
    if (!same(matrix_.a, s) || !same(matrix_.d, -s) || !same(matrix_.b, 0) || !same(matrix_.c, 0)) return;
    matrix_.tx = std::round(matrix_.tx);
    matrix_.ty = std::round(matrix_.ty);
    snapped_ = true;
}

platform::Vertex UiDrawContext::toDevice(const UiVertex& v, const Mat2D& m, float alpha) {
    Vec2 p = m.apply(v.position);
    return {p.x, p.y, v.color.r, v.color.g, v.color.b, scaleAlpha(v.color.a, alpha), v.uv.x, 1.f - v.uv.y};
}

// Two letters of six vertices each become eight vertices and twelve indices, the second quad using
// 4, 5, 6, 6, 7, 4. One or two leftover vertices at the end are dropped.
void UiDrawContext::compact(const UiVertex* vertices, int vertexCount) {
    compactVertices_.clear();
    compactIndices_.clear();
    // Compares bytes, so only exact copies merge. A quad whose shared corners differ at all takes
    // the triangle branch and still draws the same shape.
    auto same = [](const UiVertex& a, const UiVertex& b) { return std::memcmp(&a, &b, sizeof(UiVertex)) == 0; };
    int i = 0;
    while (i + 2 < vertexCount) {
        const int base = static_cast<int>(compactVertices_.size());
        const UiVertex* q = vertices + i;
        if (i + 5 < vertexCount && same(q[3], q[2]) && same(q[5], q[0])) {
            compactVertices_.insert(compactVertices_.end(), {q[0], q[1], q[2], q[4]});
            compactIndices_.insert(compactIndices_.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
            i += 6;
        } else {
            compactVertices_.insert(compactVertices_.end(), {q[0], q[1], q[2]});
            compactIndices_.insert(compactIndices_.end(), {base, base + 1, base + 2});
            i += 3;
        }
    }
}

// Reads the first vertex unconditionally, so the count must be at least 1; addTriangles checks
// that first. Outlined graphics are never rejected, because their shifted copies may reach into
// the clip when the graphic itself does not.
bool UiDrawContext::outsideClip(const UiVertex* vertices, int vertexCount) const {
    const auto& clip = batch_.clip();
    if (!clip || !outlines_.empty()) return false;
    Vec2 lo = vertices[0].position, hi = lo;
    for (int i = 1; i < vertexCount; ++i) {
        const Vec2 p = vertices[i].position;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const Rect r = screenBounds(matrix_, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    const float minX = r.x, minY = r.y, maxX = r.x + r.width, maxY = r.y + r.height;
    // The extra pixel on each side keeps borderline geometry: for a clip from x 100 with width 50,
    // only bounds ending before 99 or starting after 151 are rejected.
    return maxX < clip->x - 1 || maxY < clip->y - 1 || minX > clip->x + clip->w + 1 || minY > clip->y + clip->h + 1;
}

void UiDrawContext::addTriangles(Texture* texture, const UiVertex* vertices, int vertexCount, const int* indices,
                                 int indexCount) {
    if (vertexCount <= 0 || alpha_ <= 0) return;
    // Masked away: nothing to draw, and its picture need not be decoded for it.
    if (outsideClip(vertices, vertexCount)) return;
    // From here on the pointers refer to the member buffers, which stay valid until the next
    // compact().
    if (!indices) {
        compact(vertices, vertexCount);
        vertices = compactVertices_.data();
        vertexCount = static_cast<int>(compactVertices_.size());
        indices = compactIndices_.data();
        indexCount = static_cast<int>(compactIndices_.size());
    }
    if (outlines_.empty()) {
        // Straight into the batch, no intermediate copy.
        int base = 0;
        // The returned pointer lasts only until the next append, so the vertices are filled in
        // right away.
        platform::Vertex* out = batch_.appendVertices(gpuOf(texture), vertexCount, base);
        for (int i = 0; i < vertexCount; ++i) out[i] = toDevice(vertices[i], matrix_, alpha_);
        batch_.appendIndices(indices, indexCount, base);
        return;
    }
    // With outlines the same screen vertices are written several times, so they are transformed
    // once into a reusable buffer.
    scratch_.resize(static_cast<std::size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i)
        scratch_[static_cast<std::size_t>(i)] = toDevice(vertices[i], matrix_, alpha_);
    emit(gpuOf(texture), scratch_.data(), vertexCount, indices, indexCount);
}

void UiDrawContext::addQuad(Texture* texture, const Rect& local, const Rect& uv, Color32 color) {
    UiMesh quad;
    quad.addQuad(local, uv, color);
    addMesh(texture, quad);
}

void UiDrawContext::addScreenTriangles(Texture* texture, const platform::Vertex* vertices, int vertexCount,
                                       const int* indices, int indexCount) {
    if (vertexCount <= 0 || alpha_ <= 0) return;
    // drawDirect closes the current batch, so smaller meshes are copied in to share a call with
    // their neighbours. Outlined geometry is copied at any size, as emit() has to shift it.
    if (outlines_.empty() && vertexCount >= kDirectDrawVertices) {
        batch_.drawDirect(gpuOf(texture), vertices, vertexCount, indices, indexCount);
        return;
    }
    // Without indices the count is cut to whole triangles: 8 vertices draw 6.
    emit(gpuOf(texture), vertices, vertexCount, indices, indices ? indexCount : vertexCount - vertexCount % 3);
}

// Each outline adds four shifted copies, so 100 vertices with one outline put 500 into the batch.
void UiDrawContext::emit(platform::TextureId texture, const platform::Vertex* screen, int vertexCount,
                         const int* indices, int indexCount) {
    auto appendIndices = [&](int base) {
        if (indices) batch_.appendIndices(indices, indexCount, base);
        else batch_.appendSequential(indexCount, base);
    };
    // The outline copies go first so the graphic covers them.
    for (const Outline* o : outlines_) {
        const Vec2 d = o->effectDistance;
        const Vec2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
        const Color32 c = Color32::from(o->effectColor);
        for (Vec2 offset : offsets) {
            // The distance is in canvas units and passes through the matrix, so it grows with the
            // canvas scale. A distance of 1 at scale 1.5 becomes 2 pixels when snapped.
            Vec2 shift = matrix_.applyVector(offset);
            // Snapped geometry keeps its copies on whole pixels too.
            if (snapped_) shift = {std::round(shift.x), std::round(shift.y)};
            int base = 0;
            platform::Vertex* out = batch_.appendVertices(texture, vertexCount, base);
            for (int i = 0; i < vertexCount; ++i) {
                // Starting from the whole vertex keeps its UV, so the copy takes the shape of the
                // texture, such as a letter.
                platform::Vertex v = screen[i];
                v.x += shift.x;
                v.y += shift.y;
                // Screen vertices already carry the group opacity in their alpha.
                float a = c.a * (o->useGraphicAlpha ? v.a / 255.f : alpha_);
                v.r = c.r;
                v.g = c.g;
                v.b = c.b;
                // With an effect alpha of 128, a vertex alpha of 128 gives 64 if the graphic's
                // alpha is used. Otherwise a group opacity of 0.5 gives 64 whatever the vertex
                // holds.
                v.a = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.f, 255.f)));
                out[i] = v;
            }
            appendIndices(base);
        }
    }
    int base = 0;
    platform::Vertex* out = batch_.appendVertices(texture, vertexCount, base);
    std::copy(screen, screen + vertexCount, out);
    appendIndices(base);
}

}  // namespace engine
