/*
 * Cuts a rectangle into one quad per texture repeat and hands them to the draw context as a single
 * mesh, refilling the same two buffers on each draw.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/field_helpers.h"
#include "engine/ui/ui_draw_context.h"

namespace engine {

void RawImage::visitFields(FieldVisitor& v) {
    TexturedGraphic::visitFields(v);
    visitRect(v, "uvRect", uvRect);
}

void RawImage::buildQuads(const Rect& local, std::vector<UvTile>& out) {
    // Without a texture nothing can repeat, so one plain quad is enough.
    if (mainTexture()) tileQuad(local, uvRect, out);
    else out.push_back({local, {0, 0, 1, 1}});
}

void RawImage::draw(UiDrawContext& context) {
    quads_.clear();
    buildQuads(context.localRect(), quads_);
    mesh_.clear();
    Color32 c = Color32::from(color);
    for (auto& q : quads_) mesh_.addQuad(q.position, q.uv, c);
    context.addMesh(mainTexture(), mesh_);
}

}  // namespace engine
