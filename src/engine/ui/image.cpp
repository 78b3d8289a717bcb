/*
 * Scene fields set the shape options, and each draw turns them afresh into quads and then a tinted
 * mesh, so a changed option shows at the next draw without markDirty().
 */
#include "engine/ui/image.h"

#include "engine/assets.h"
#include "engine/enum_field.h"
#include "engine/object.h"
#include "engine/ui/field_helpers.h"
#include "engine/ui/ui_draw_context.h"

namespace engine {

void Image::visitFields(FieldVisitor& v) {
    TexturedGraphic::visitFields(v);
    v.field("preserveAspect", preserveAspect);
    // A list without exactly four numbers logs a warning and leaves the border as it was.
    visitFloatArray(v, "border", border);
    v.field("fillAmount", fillAmount);
    static constexpr EnumName<FillOrigin> kOrigins[] = {{FillOrigin::Left, "Left"}, {FillOrigin::Right, "Right"}};
    enumField(v, "fillOrigin", fillOrigin, kOrigins);
}

void Image::draw(UiDrawContext& context) {
    Texture* tex = mainTexture();
    ImageShape shape;
    shape.rect = context.localRect();
    if (tex) shape.textureSize = {static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    shape.preserveAspect = preserveAspect;
    shape.border = border;
    shape.fillAmount = fillAmount;
    shape.fillOrigin = fillOrigin;
    // buildImageQuads appends, so quads left from the previous draw would be drawn again.
    quads_.clear();
    buildImageQuads(shape, quads_);
    mesh_.clear();
    Color32 c = Color32::from(color);
    for (auto& q : quads_) mesh_.addQuad(q.position, q.uv, c);
    context.addMesh(tex, mesh_);
}

void Image::setNativeSize() {
    Texture* tex = mainTexture();
    // With no texture or no object the current size stays.
    if (!tex || !objectPtr()) return;
    object().rect().setSize({static_cast<float>(tex->width()), static_cast<float>(tex->height())},
                            object().parentRect().size());
}

}  // namespace engine
