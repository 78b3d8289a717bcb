/*
 * Turns a run of level regions into one UI mesh and patches single regions in place when their
 * colouring changes. Setup, selection changes and markDirty ask for a full rebuild, while
 * SetRegionDirty queues ids; both meet in populateMesh, which chooses between updateRegion and
 * buildFullMesh. Patching relies on the stored vertex and index counts matching the mesh exactly,
 * so code that changes the mesh has to update those counts with it.
 */
#include "coloring/picture/picture_image.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/object.h"

namespace coloring {
namespace {

engine::UiVertex toUiVertex(const PictureVertex& v) { return {{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}}; }

// Part of the test that permits patching: a piece made from other inputs, such as another rect
// size, would not fit its neighbours. Floats are compared exactly, so even a tiny resize leads to
// a full rebuild. A field added to PictureMeshInput has to be compared here too, or a patch would
// miss its change.
bool sameInput(const PictureMeshInput& a, const PictureMeshInput& b) {
    return a.image == b.image && a.selectedColorIndex == b.selectedColorIndex && a.rectWidth == b.rectWidth &&
           a.rectHeight == b.rectHeight && a.pivotOffsetX == b.pivotOffsetX && a.pivotOffsetY == b.pivotOffsetY &&
           a.textureWidth == b.textureWidth && a.textureHeight == b.textureHeight;
}

// Replaces `count` items at `at` with `items` (sizes may differ).
template <class T, class Items>
void replaceRange(std::vector<T>& v, std::size_t at, std::size_t count, const Items& items) {
    // With 3 old items and 5 new ones, 3 are overwritten and 2 inserted behind them; with 5 old
    // and 3 new, 3 are overwritten and 2 erased. The old range must lie inside `v`.
    const std::size_t common = std::min(count, items.size());
    std::copy(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(common),
              v.begin() + static_cast<std::ptrdiff_t>(at));
    if (items.size() > count)
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(at + common),
                 items.begin() + static_cast<std::ptrdiff_t>(common), items.end());
    else
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(at + common),
                v.begin() + static_cast<std::ptrdiff_t>(at + count));
}

}  // namespace

void PictureImage::Setup(PictureSource source, std::int32_t regionIndexOffset, std::int32_t regionCount,
                         bool createBackground, bool displaySelectedRegions) {
    source_ = std::move(source);
    plan_ = {regionIndexOffset, regionCount, createBackground, displaySelectedRegions};
    // Setup drops the selection, so a colour has to be selected after it, not before.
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

// A full rebuild covers the queued regions as well, so their ids are dropped. The base call is
// qualified because a plain one would call this override again without end.
void PictureImage::markDirty() {
    fullRebuild_ = true;
    dirtyRegions_.clear();
    MeshGraphic::markDirty();
}

void PictureImage::SetRegionDirty(std::int32_t regionId) {
    if (!holdsRegion(regionId)) return;
    // Ids are queued only while a patch is still possible, and once each, so changing a region
    // twice before a draw costs one update.
    if (!fullRebuild_ && std::find(dirtyRegions_.begin(), dirtyRegions_.end(), regionId) == dirtyRegions_.end())
        dirtyRegions_.push_back(regionId);
    MeshGraphic::markDirty();
}

void PictureImage::draw(engine::UiDrawContext& context) {
    // Painted regions need the level's colours; once its parsed data is gone
    // the image shows nothing rather than a picture it can no longer rebuild.
    if (drewLevel_ && !source_.data()) markDirty();
    MeshGraphic::draw(context);
}

PictureMeshInput PictureImage::currentInput() {
    const engine::Rect rect = object().localRect();
    const engine::Vec2 pivot = object().rect().pivot;
    PictureMeshInput in;
    in.image = plan_;
    in.selectedColorIndex = selectedColorIndex_;
    in.rectWidth = rect.width;
    in.rectHeight = rect.height;
    in.pivotOffsetX = pivot.x * rect.width;
    in.pivotOffsetY = pivot.y * rect.height;
    if (engine::Texture* texture = mainTexture()) {
        in.textureWidth = static_cast<float>(texture->width());
        in.textureHeight = static_cast<float>(texture->height());
    }
    return in;
}

void PictureImage::populateMesh(engine::UiMesh& mesh) {
    ++meshBuilds_;
    const LevelFileData* data = source_.data();
    const PictureMeshInput in = data ? currentInput() : PictureMeshInput{};
    // Null data fails this test too, because drewLevel_ is set only together with a non-null
    // builtData_; the patch loop can therefore dereference `data`.
    const bool patchable = !fullRebuild_ && drewLevel_ && data == builtData_ && sameInput(in, builtInput_);
    fullRebuild_ = false;
    std::vector<std::int32_t> regions;
    regions.swap(dirtyRegions_);
    if (patchable) {
        for (std::int32_t id : regions) updateRegion(mesh, *data, in, id);
        return;
    }

    ++fullMeshBuilds_;
    mesh.clear();
    // The record of the old mesh is wiped before the early return, so an image left empty by lost
    // data is built in full when data is there again.
    drewLevel_ = false;
    builtData_ = nullptr;
    regionVertices_.clear();
    regionIndices_.clear();
    if (!data) return;
    buildFullMesh(mesh, *data, in);
    builtData_ = data;
    builtInput_ = in;
    drewLevel_ = true;
}

void PictureImage::buildFullMesh(engine::UiMesh& mesh, const LevelFileData& data, const PictureMeshInput& in) {
    // The background alone, then each region alone, appended in file order
    // and offset by the vertices before them: what one call over the whole
    // image gives, with each region's share recorded for later updates.
    PictureMeshInput piece = in;
    piece.image.regionCount = 0;
    buildPictureImageMesh(data, source_.isColored, piece, scratch_);
    backgroundVertices_ = static_cast<std::int32_t>(scratch_.vertices.size());
    backgroundIndices_ = static_cast<std::int32_t>(scratch_.indices.size());
    for (const PictureVertex& v : scratch_.vertices) mesh.vertices.push_back(toUiVertex(v));
    mesh.indices.assign(scratch_.indices.begin(), scratch_.indices.end());

    piece.image.createBackground = false;
    piece.image.regionCount = 1;
    // Regions that yield no geometry get a slot as well, so slot k belongs to region
    // regionIndexOffset + k. A negative count gives no slots.
    regionVertices_.assign(static_cast<std::size_t>(std::max(plan_.regionCount, 0)), 0);
    regionIndices_.assign(regionVertices_.size(), 0);
    for (std::size_t k = 0; k < regionVertices_.size(); ++k) {
        piece.image.regionIndexOffset = plan_.regionIndexOffset + static_cast<std::int32_t>(k);
        buildPictureImageMesh(data, source_.isColored, piece, scratch_);
        // Each piece numbers its vertices from 0: with 30 vertices already in the mesh, its
        // triangle 0, 1, 2 becomes 30, 31, 32. The offset must be read before the piece's own
        // vertices are appended.
        const auto offset = static_cast<std::int32_t>(mesh.vertices.size());
        for (const PictureVertex& v : scratch_.vertices) mesh.vertices.push_back(toUiVertex(v));
        for (std::int32_t i : scratch_.indices) mesh.indices.push_back(i + offset);
        regionVertices_[k] = static_cast<std::int32_t>(scratch_.vertices.size());
        regionIndices_[k] = static_cast<std::int32_t>(scratch_.indices.size());
    }
}

void PictureImage::updateRegion(engine::UiMesh& mesh, const LevelFileData& data, const PictureMeshInput& in,
                                std::int32_t regionId) {
    // An id below the offset gives a negative difference that wraps to a huge unsigned value, so
    // the one size check rejects both ends.
    const auto k = static_cast<std::size_t>(regionId - plan_.regionIndexOffset);
    if (k >= regionVertices_.size()) return;
    PictureMeshInput piece = in;
    piece.image = {regionId, 1, false, plan_.displaySelectedRegions};
    buildPictureImageMesh(data, source_.isColored, piece, scratch_);

    // The piece starts after the background and all earlier regions. With 4 background vertices
    // and regions of 10, 0 and 6, region slot 2 starts at vertex 14.
    std::size_t vertexStart = static_cast<std::size_t>(backgroundVertices_);
    std::size_t indexStart = static_cast<std::size_t>(backgroundIndices_);
    for (std::size_t j = 0; j < k; ++j) {
        vertexStart += static_cast<std::size_t>(regionVertices_[j]);
        indexStart += static_cast<std::size_t>(regionIndices_[j]);
    }
    const auto oldVertices = static_cast<std::size_t>(regionVertices_[k]);
    const auto oldIndices = static_cast<std::size_t>(regionIndices_[k]);

    std::vector<engine::UiVertex> vertices(scratch_.vertices.size());
    std::transform(scratch_.vertices.begin(), scratch_.vertices.end(), vertices.begin(), toUiVertex);
    replaceRange(mesh.vertices, vertexStart, oldVertices, vertices);
    std::vector<int> indices(scratch_.indices.begin(), scratch_.indices.end());
    for (int& i : indices) i += static_cast<int>(vertexStart);
    replaceRange(mesh.indices, indexStart, oldIndices, indices);

    // The pieces after this one moved by the change in its vertex count.
    const int shift = static_cast<int>(vertices.size()) - static_cast<int>(oldVertices);
    // If the piece grew from 6 vertices to 10, an index of 40 in a later piece becomes 44. The
    // loop starts behind the new indices, which already have their final offset.
    if (shift != 0)
        for (std::size_t i = indexStart + indices.size(); i < mesh.indices.size(); ++i) mesh.indices[i] += shift;
    // Stored last, since the old counts were needed to find and replace the old range.
    regionVertices_[k] = static_cast<std::int32_t>(vertices.size());
    regionIndices_[k] = static_cast<std::int32_t>(indices.size());
}

}  // namespace coloring
