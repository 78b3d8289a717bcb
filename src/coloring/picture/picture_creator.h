// PictureCreator: draws a level's picture as PictureImage meshes under its
// own rectangle, which whoever places it sizes to the picture (imageWidth x
// imageHeight canvas units) and scales to the screen. The regions are spread
// over as many images as the 60000-vertex limit needs; with a highlight
// pattern one more image on top draws the uncoloured regions of the selected
// colour. Images are children named "picture_image", created on demand and
// reused; surplus ones are cleared and disabled.
//
//   creator->Setup(source, pattern);   // pattern nullptr: thumbnails, no overlay
//   creator->Setup(level, nullptr);    // a level record: its parsed data and its progress
//   creator->SetSelectedColor(0);
//   creator->SetRegionDirty(id);       // after colouring region `id`
//
// When its object has a RasterCache (the game view's picture in tiles, a
// thumbnail in one texture drawn once), the creator tells it what each change
// redraws: a new picture frees the cached textures, a painted region redraws
// the pixels of its bounds, a selection change those of the uncoloured
// regions of the old and the new colour.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "coloring/levels/level_data.h"
#include "coloring/picture/picture_image.h"
#include "coloring/picture/picture_source.h"
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {
class RasterCache;
class Texture;
}  // namespace engine

namespace coloring {

class PictureCreator : public engine::Behaviour {
public:
    static constexpr std::int32_t MaxVertsPerPictureImage = kMaxVertsPerPictureImage;

    void Initialize();
    PictureImage* CreatePictureImage();
    void Setup(const PictureSource& source, std::shared_ptr<engine::Texture> selectedRegionImage);
    // An empty level clears the picture.
    void Setup(const std::shared_ptr<LevelData>& levelData, std::shared_ptr<engine::Texture> selectedRegionImage);
    void SetSelectedColor(std::int32_t colorIndex);
    void Clear();
    // Every image rebuilds its mesh before the next draw.
    void SetAllDirty();
    // After the region with this id was coloured: updates only that region's
    // part of the images that draw it (its group and the overlay).
    void SetRegionDirty(std::int32_t regionId);

    void lateUpdate() override;

    engine::Object& RectT() { return object(); }
    bool isInitialized() const { return isInitialized_; }
    // The images in drawing order, used and unused.
    std::vector<PictureImage*> images() const;
    // How many images the current picture uses (the overlay included).
    std::size_t imagesInUse() const { return inUse_; }

private:
    std::vector<engine::Ref<PictureImage>>& liveImages();
    engine::RasterCache* cache() const;
    // Redraws a region's pixels in the cache.
    void invalidateRegion(engine::RasterCache& cache, const Region& region) const;

    bool isInitialized_ = false;
    std::vector<engine::Ref<PictureImage>> pictureImages_;
    std::size_t inUse_ = 0;
    PictureSource source_;
    std::int32_t selectedColorIndex_ = -1;
};

}  // namespace coloring
