/*
 * Draws a picture through a pool of PictureImage children, each given a run of regions by
 * planPictureImages. Setup grows the pool, fills the images it needs and clears the rest, so later
 * pictures reuse them. When a RasterCache sits on the same object, a visible change has to reach
 * both the images and the cache, or old tiles would stay on screen. source_ and
 * selectedColorIndex_ let the selection and region updates work out which parts of the cache are
 * stale.
 */
#include "coloring/picture/picture_creator.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/ui/raster_cache.h"

namespace coloring {

void PictureCreator::Initialize() {
    pictureImages_.clear();
    CreatePictureImage();
    isInitialized_ = true;
}

PictureImage* PictureCreator::CreatePictureImage() {
    engine::Object& child = object().createChild("picture_image");
    child.rect().stretchToParent();
    auto* image = child.addComponent<PictureImage>();
    // Taps go to the view around the picture, which converts them itself.
    image->raycastTarget = false;
    pictureImages_.push_back(image->ref<PictureImage>());
    return image;
}

// Callers use the entries without a null check because dead ones are removed here first. The
// reference is to the member itself, so images added afterwards show up in it.
std::vector<engine::Ref<PictureImage>>& PictureCreator::liveImages() {
    // An image destroyed from outside is simply forgotten; a new one takes its place when needed.
    std::erase_if(pictureImages_, [](const engine::Ref<PictureImage>& r) { return !r; });
    return pictureImages_;
}

// Being const, it skips dead references instead of removing them. Spare images that Setup has
// cleared are included.
std::vector<PictureImage*> PictureCreator::images() const {
    std::vector<PictureImage*> out;
    for (const auto& r : pictureImages_)
        if (PictureImage* image = r.get()) out.push_back(image);
    return out;
}

// Null when the object has no cache; callers then update the images alone.
engine::RasterCache* PictureCreator::cache() const { return object().getComponent<engine::RasterCache>(); }

void PictureCreator::invalidateRegion(engine::RasterCache& cache, const Region& region) const {
    if (region.points.empty()) return;
    // The region's vertices are its points offset by its bounds' corner.
    float x0 = region.points[0].x, x1 = x0, y0 = region.points[0].y, y1 = y0;
    for (const auto& p : region.points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const engine::Vec2 origin = object().localRect().min();
    const auto minX = static_cast<float>(region.bounds.minX), minY = static_cast<float>(region.bounds.minY);
    // With bounds starting at (40, 10), points spanning 8 x 5 from 0 and a local corner of (-50,
    // -50), the stale rectangle starts at (-10, -40) and measures 8 x 5.
    cache.invalidateLocal({origin.x + minX + x0, origin.y + minY + y0, x1 - x0, y1 - y0});
}

void PictureCreator::lateUpdate() {
    // A picture whose parsed data went away draws nothing from now on.
    engine::RasterCache* c = cache();
    if (!c || source_.empty()) return;
    // One image that lost its data is enough to make the whole cache stale, since its tiles would
    // otherwise go on showing the old picture.
    for (auto& r : liveImages())
        if (r->levelDataLost()) {
            c->invalidate();
            return;
        }
}

void PictureCreator::Setup(const PictureSource& source, std::shared_ptr<engine::Texture> selectedRegionImage) {
    if (!isInitialized_) Initialize();
    const LevelFileData* data = source.data();
    if (!data) {
        Clear();
        return;
    }
    source_ = source;
    selectedColorIndex_ = -1;
    // The tiles still hold the previous picture.
    if (engine::RasterCache* c = cache()) c->release();
    const std::vector<PictureImagePlan> plans = planPictureImages(*data, selectedRegionImage != nullptr);
    // An alias of pictureImages_, so each CreatePictureImage call below lengthens it and the loop
    // ends.
    auto& images = liveImages();
    while (images.size() < plans.size()) CreatePictureImage();
    for (std::size_t i = 0; i < plans.size(); ++i) {
        PictureImage* image = images[i].get();
        const PictureImagePlan& plan = plans[i];
        image->setTexture(plan.displaySelectedRegions ? selectedRegionImage : nullptr);
        image->Setup(source, plan.regionIndexOffset, plan.regionCount, plan.createBackground,
                     plan.displaySelectedRegions);
    }
    // Going from five planned images to three leaves two that would still draw their old regions;
    // they are emptied and kept as spares.
    for (std::size_t i = plans.size(); i < images.size(); ++i) images[i]->Clear();
    inUse_ = plans.size();
}

void PictureCreator::Setup(const std::shared_ptr<LevelData>& levelData,
                           std::shared_ptr<engine::Texture> selectedRegionImage) {
    Setup(levelData ? pictureSourceOf(levelData) : PictureSource{}, std::move(selectedRegionImage));
}

void PictureCreator::SetSelectedColor(std::int32_t colorIndex) {
    if (!isInitialized_) return;
    for (auto& r : liveImages()) r->SetSelectedColor(colorIndex);
    // The old index is needed below, as its regions lose their highlight. It is exchanged before
    // the return, so the selection is recorded even without a cache.
    const std::int32_t previous = std::exchange(selectedColorIndex_, colorIndex);
    engine::RasterCache* c = cache();
    const LevelFileData* data = source_.data();
    if (!c || !data) return;
    // Only the uncoloured regions of the old and the new colour change look.
    for (std::size_t id = 0; id < data->regions.size(); ++id) {
        const Region& region = data->regions[id];
        // The negative test matters because -1 also stands for no selection: when previous is -1,
        // regions without a colour would otherwise match it.
        if (region.colorIndex < 0 || (region.colorIndex != previous && region.colorIndex != colorIndex)) continue;
        // Without an isColored query every region counts as uncoloured.
        if (source_.isColored && source_.isColored(static_cast<std::int32_t>(id))) continue;
        invalidateRegion(*c, region);
    }
}

// The images stay in the pool, emptied, so the next Setup need not create them again.
void PictureCreator::Clear() {
    if (!isInitialized_) return;
    for (auto& r : liveImages()) r->Clear();
    inUse_ = 0;
    source_ = {};
    selectedColorIndex_ = -1;
    if (engine::RasterCache* c = cache()) c->release();
}

void PictureCreator::SetAllDirty() {
    for (auto& r : liveImages()) r->markDirty();
    if (engine::RasterCache* c = cache()) c->invalidate();
}

void PictureCreator::SetRegionDirty(std::int32_t regionId) {
    for (auto& r : liveImages()) {
        PictureImage& image = *r.get();
        if (image.hasLevel()) image.SetRegionDirty(regionId);
    }
    engine::RasterCache* c = cache();
    const LevelFileData* data = source_.data();
    // The check guards the index into regions: with 10 regions, -1 and 10 leave the cache
    // untouched.
    if (c && data && regionId >= 0 && static_cast<std::size_t>(regionId) < data->regions.size())
        invalidateRegion(*c, data->regions[static_cast<std::size_t>(regionId)]);
}

}  // namespace coloring
