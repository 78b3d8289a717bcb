#include "engine/ui/mesh_graphic.h"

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
bool MeshGraphic::prepare(Texture* texture) {
    if (dirty_) {
        dirty_ = false;
        populateMesh(mesh_);
        ++version_;
    }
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
    const bool tinted = !(key.tint == Color::white());
    const Mat2D& m = key.matrix;
    for (std::size_t i = 0; i < src.vertices.size(); ++i) {
        UiVertex v = src.vertices[i];
        if (tinted) v.color = Color32::multiply(v.color, key.tint);
        screen_[i] = UiDrawContext::toDevice(v, m, key.alpha);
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
