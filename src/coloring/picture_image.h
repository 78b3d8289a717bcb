// PictureImage: one mesh of a level's picture, generated from the level's
// regions by the shared picture geometry (picture_mesh_geometry.h): the black
// background (first image only), a run of regions in white or their palette
// colour, or, as the highlight overlay, the uncoloured regions of the selected
// colour with UVs into a repeating pattern texture. PictureCreator owns and
// arranges these; other code only reads them.
//
//   image->Setup(source, /*offset*/ 0, /*count*/ 120, /*background*/ true, /*overlay*/ false);
//   image->SetSelectedColor(2);    // the mesh is rebuilt before the next draw
#pragma once
#include <cstdint>

#include "coloring/picture_source.h"
#include "engine/ui/mesh_graphic.h"

namespace coloring {

class PictureImage : public engine::MeshGraphic {
public:
    void Setup(PictureSource source, std::int32_t regionIndexOffset, std::int32_t regionCount, bool createBackground,
               bool displaySelectedRegions);
    // Draws nothing and is disabled until set up again.
    void Clear();
    void SetSelectedColor(std::int32_t colorIndex);

    std::int32_t regionIndexOffset() const { return plan_.regionIndexOffset; }
    std::int32_t regionCount() const { return plan_.regionCount; }
    bool createBackground() const { return plan_.createBackground; }
    bool displaySelectedRegions() const { return plan_.displaySelectedRegions; }
    std::int32_t selectedColorIndex() const { return selectedColorIndex_; }
    bool hasLevel() const { return !source_.empty(); }
    // Whether the region with this id is one this image may draw.
    bool holdsRegion(std::int32_t regionId) const {
        return regionId >= plan_.regionIndexOffset && regionId < plan_.regionIndexOffset + plan_.regionCount;
    }
    // How often the mesh was generated (tests: what a change rebuilds).
    int meshBuilds() const { return meshBuilds_; }

    void draw(engine::UiDrawContext& context) override;

protected:
    void populateMesh(engine::UiMesh& mesh) override;

private:
    PictureSource source_;
    PictureImagePlan plan_;
    std::int32_t selectedColorIndex_ = -1;
    bool drewLevel_ = false;  // the current mesh shows level data
    PictureMesh scratch_;
    int meshBuilds_ = 0;
};

}  // namespace coloring
