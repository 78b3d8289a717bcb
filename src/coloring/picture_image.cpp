/*
 * Turns one plan, a run of a level's regions, into a UI mesh. Setup, Clear and SetSelectedColor
 * only store state and mark the mesh dirty; populateMesh later reads that state, has the shared
 * geometry code build into scratch_ and copies the result into the engine's mesh.
 */
#include "coloring/picture_image.h"

#include "engine/assets.h"
#include "engine/object.h"

namespace coloring {

void PictureImage::Setup(PictureSource source, std::int32_t regionIndexOffset, std::int32_t regionCount,
                         bool createBackground, bool displaySelectedRegions) {
    source_ = std::move(source);
    plan_ = {regionIndexOffset, regionCount, createBackground, displaySelectedRegions};
    // Setup drops the selection, so SetSelectedColor has to be called after it, not before.
    selectedColorIndex_ = -1;
    setEnabled(true);
    markDirty();
}

void PictureImage::Clear() {
    source_ = {};
    selectedColorIndex_ = -1;
    setEnabled(false);
    markDirty();
}

void PictureImage::SetSelectedColor(std::int32_t colorIndex) {
    selectedColorIndex_ = colorIndex;
    markDirty();
}

void PictureImage::draw(engine::UiDrawContext& context) {
    // Painted regions need the level's colours; once its parsed data is gone
    // the image shows nothing rather than a picture it can no longer rebuild.
    if (drewLevel_ && !source_.data()) markDirty();
    MeshGraphic::draw(context);
}

void PictureImage::populateMesh(engine::UiMesh& mesh) {
    ++meshBuilds_;
    mesh.clear();
    // Reset before the early return: with the data gone the mesh stays empty and draw() stops
    // marking it dirty on every frame.
    drewLevel_ = false;
    const LevelFileData* data = source_.data();
    if (!data) return;

    const engine::Rect rect = object().localRect();
    const engine::Vec2 pivot = object().rect().pivot;
    PictureMeshInput in;
    in.image = plan_;
    in.selectedColorIndex = selectedColorIndex_;
    in.rectWidth = rect.width;
    in.rectHeight = rect.height;
    // The pivot is a fraction of the rectangle: 0.5 on a width of 800 gives an offset of 400.
    in.pivotOffsetX = pivot.x * rect.width;
    in.pivotOffsetY = pivot.y * rect.height;
    if (engine::Texture* texture = mainTexture()) {
        in.textureWidth = static_cast<float>(texture->width());
        in.textureHeight = static_cast<float>(texture->height());
    }
    buildPictureImageMesh(*data, source_.isColored, in, scratch_);

    mesh.vertices.reserve(scratch_.vertices.size());
    for (const PictureVertex& v : scratch_.vertices) mesh.vertices.push_back({{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
    mesh.indices.assign(scratch_.indices.begin(), scratch_.indices.end());
    drewLevel_ = true;
}

}  // namespace coloring
