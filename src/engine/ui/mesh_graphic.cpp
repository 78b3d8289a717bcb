#include "engine/ui/mesh_graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/ui_draw_context.h"
#include "engine/ui/uv_repeat.h"

namespace engine {
namespace {

bool indicesValid(const UiMesh& m) {
    if (m.indices.size() % 3 != 0) return false;
    const int n = static_cast<int>(m.vertices.size());
    for (int i : m.indices)
        if (i < 0 || i >= n) return false;
    return true;
}

}  // namespace

bool MeshGraphic::CacheKey::operator==(const CacheKey& o) const {
    const Mat2D& a = matrix;
    const Mat2D& b = o.matrix;
    return version == o.version && alpha == o.alpha && tint == o.tint && texture == o.texture && a.a == b.a &&
           a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// Generates the mesh if asked to, checks it, and cuts repeating UVs once per
// mesh version. False when there is nothing valid to draw.
void MeshGraphic::generateMeshIfDirty() {
    if (!dirty_) return;
    dirty_ = false;
    populateMesh(mesh_);
    ++version_;
}

bool MeshGraphic::prepare(Texture* texture) {
    generateMeshIfDirty();
    if (preparedVersion_ == version_ && preparedTexture_ == texture) return valid_;
    preparedVersion_ = version_;
    preparedTexture_ = texture;
    valid_ = indicesValid(mesh_);
    if (!valid_) {
        log::error("mesh of '{}' has {} indices for {} vertices, some out of range or not in triples; not drawn",
                   objectPtr() ? object().path() : std::string("?"), mesh_.indices.size(), mesh_.vertices.size());
        return false;
    }
    useWrapped_ = texture && wrapRepeat(mesh_, wrapped_);
    return valid_;
}

void MeshGraphic::rebuildScreen(const CacheKey& key) {
    const UiMesh& src = useWrapped_ ? wrapped_ : mesh_;
    screen_.resize(src.vertices.size());
    // Tint and opacity as 0..256 factors, so the loop stays in integers.
    auto factor = [](float f) { return static_cast<unsigned>(std::lround(std::clamp(f, 0.f, 1.f) * 256)); };
    const unsigned fr = factor(key.tint.r), fg = factor(key.tint.g), fb = factor(key.tint.b);
    const unsigned fa = factor(key.tint.a * key.alpha);
    auto scaled = [](std::uint8_t c, unsigned f) { return static_cast<std::uint8_t>((c * f + 128) >> 8); };
    const Mat2D& m = key.matrix;
    const UiVertex* in = src.vertices.data();
    platform::Vertex* out = screen_.data();
    for (std::size_t i = 0, n = src.vertices.size(); i < n; ++i) {
        const UiVertex& v = in[i];
        out[i] = {m.a * v.position.x + m.c * v.position.y + m.tx, m.b * v.position.x + m.d * v.position.y + m.ty,
                  scaled(v.color.r, fr), scaled(v.color.g, fg), scaled(v.color.b, fb), scaled(v.color.a, fa),
                  v.uv.x, 1.f - v.uv.y};
    }
    cached_ = key;
    ++screenRebuilds_;
}

void MeshGraphic::draw(UiDrawContext& context) {
    Texture* texture = mainTexture();
    if (!prepare(texture)) return;
    CacheKey key{version_, context.localToScreen(), context.alpha(), color, texture};
    const UiMesh& src = useWrapped_ ? wrapped_ : mesh_;
    if (src.indices.empty()) return;
    if (!(key == cached_)) rebuildScreen(key);
    context.addScreenTriangles(texture, screen_.data(), static_cast<int>(screen_.size()), src.indices.data(),
                               static_cast<int>(src.indices.size()));
}

}  // namespace engine
