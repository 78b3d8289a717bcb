// PictureImage: one mesh of a level's picture, generated from the level's
// regions by the shared picture geometry (picture_mesh_geometry.h): the black
// background (first image only), a run of regions in white or their palette
// colour, or, as the highlight overlay, the uncoloured regions of the selected
// colour with UVs into a repeating pattern texture. PictureCreator owns and
// arranges these; other code only reads them.
//
//   image->Setup(source, /*offset*/ 0, /*count*/ 120, /*background*/ true, /*overlay*/ false);
//   image->SetSelectedColor(2);    // the mesh is rebuilt before the next draw
//   image->SetRegionDirty(7);      // region 7 was coloured: only its part of the mesh is redone
//
// The mesh is the regions' pieces in file order, each exactly what the shared
// geometry gives for that region alone, so a piece can be regenerated and
// spliced in (indices of later pieces shifted) with the same result as a full
// rebuild. Any other change (setup, selection, size, texture, the level's data
// replaced) rebuilds the whole mesh.
#pragma once
#include <cstdint>
#include <vector>

#include "coloring/picture/picture_source.h"
#include "engine/ui/mesh_graphic.h"

namespace coloring {

class PictureImage : public engine::MeshGraphic {
public:
    void Setup(PictureSource source, std::int32_t regionIndexOffset, std::int32_t regionCount, bool createBackground,
               bool displaySelectedRegions);
    // Draws nothing and is disabled until set up again.
    void Clear();
    void SetSelectedColor(std::int32_t colorIndex);
    // The whole mesh is generated again before the next draw.
    void markDirty() override;
    // The region's colouring changed: before the next draw only its vertices
    // and triangles are generated again. Ids the image does not draw are ignored.
    void SetRegionDirty(std::int32_t regionId);

    std::int32_t regionIndexOffset() const { return plan_.regionIndexOffset; }
    std::int32_t regionCount() const { return plan_.regionCount; }
    bool createBackground() const { return plan_.createBackground; }
    bool displaySelectedRegions() const { return plan_.displaySelectedRegions; }
    std::int32_t selectedColorIndex() const { return selectedColorIndex_; }
    bool hasLevel() const { return !source_.empty(); }
    // The mesh shows a level whose parsed data has since gone away.
    bool levelDataLost() const { return drewLevel_ && !source_.data(); }
    // Whether the region with this id is one this image may draw.
    bool holdsRegion(std::int32_t regionId) const {
        return regionId >= plan_.regionIndexOffset && regionId < plan_.regionIndexOffset + plan_.regionCount;
    }
    // How often the mesh was generated or updated, and how often in full
    // (tests: what a change rebuilds).
    int meshBuilds() const { return meshBuilds_; }
    int fullMeshBuilds() const { return fullMeshBuilds_; }

    void draw(engine::UiDrawContext& context) override;

protected:
    void populateMesh(engine::UiMesh& mesh) override;

private:
    PictureMeshInput currentInput();
    void buildFullMesh(engine::UiMesh& mesh, const LevelFileData& data, const PictureMeshInput& in);
    void updateRegion(engine::UiMesh& mesh, const LevelFileData& data, const PictureMeshInput& in,
                      std::int32_t regionId);

    PictureSource source_;
    PictureImagePlan plan_;
    std::int32_t selectedColorIndex_ = -1;
    bool drewLevel_ = false;  // the current mesh shows level data
    PictureMesh scratch_;
    // What the current mesh was built from, and how many vertices and
    // indices each region of the image has in it (0 when not drawn).
    const LevelFileData* builtData_ = nullptr;
    PictureMeshInput builtInput_;
    std::int32_t backgroundVertices_ = 0, backgroundIndices_ = 0;
    std::vector<std::int32_t> regionVertices_, regionIndices_;
    bool fullRebuild_ = true;
    std::vector<std::int32_t> dirtyRegions_;
    int meshBuilds_ = 0;
    int fullMeshBuilds_ = 0;
};

}  // namespace coloring
