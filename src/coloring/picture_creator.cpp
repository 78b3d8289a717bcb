/*
 * Spreads a level's picture over child PictureImages, one for each plan that planPictureImages
 * returns. Setup grows the list until every plan has an image, hands plan i to image i and clears
 * the images left over, which stay in the list for a later level that needs more. The list holds
 * handles to objects that can be destroyed elsewhere, so calls on the images go through
 * liveImages(), which drops dead handles before any is dereferenced.
 */
#include "coloring/picture_creator.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/object.h"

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

std::vector<engine::Ref<PictureImage>>& PictureCreator::liveImages() {
    // An image destroyed from outside is simply forgotten; a new one takes its place when needed.
    std::erase_if(pictureImages_, [](const engine::Ref<PictureImage>& r) { return !r; });
    return pictureImages_;
}

std::vector<PictureImage*> PictureCreator::images() const {
    // Being const, this can't prune the list as liveImages() does, so it skips dead handles
    // instead.
    std::vector<PictureImage*> out;
    for (const auto& r : pictureImages_)
        if (PictureImage* image = r.get()) out.push_back(image);
    return out;
}

void PictureCreator::Setup(const PictureSource& source, std::shared_ptr<engine::Texture> selectedRegionImage) {
    if (!isInitialized_) Initialize();
    const LevelFileData* data = source.data();
    if (!data) {
        // Without data the previous picture is taken down too, rather than left standing.
        Clear();
        return;
    }
    const std::vector<PictureImagePlan> plans = planPictureImages(*data, selectedRegionImage != nullptr);
    // This refers to pictureImages_ itself, so the loop sees it grow: with 3 plans and 1 live
    // image, two more are made.
    auto& images = liveImages();
    while (images.size() < plans.size()) CreatePictureImage();
    for (std::size_t i = 0; i < plans.size(); ++i) {
        PictureImage* image = images[i].get();
        const PictureImagePlan& plan = plans[i];
        image->setTexture(plan.displaySelectedRegions ? selectedRegionImage : nullptr);
        image->Setup(source, plan.regionIndexOffset, plan.regionCount, plan.createBackground,
                     plan.displaySelectedRegions);
    }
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
}

void PictureCreator::Clear() {
    if (!isInitialized_) return;
    for (auto& r : liveImages()) r->Clear();
    inUse_ = 0;
}

void PictureCreator::SetAllDirty() {
    for (auto& r : liveImages()) r->markDirty();
}

void PictureCreator::SetRegionDirty(std::int32_t regionId) {
    for (auto& r : liveImages()) {
        PictureImage& image = *r.get();
        // A cleared image still keeps its old region range, so hasLevel() is what tells it apart
        // here.
        if (image.hasLevel()) image.SetRegionDirty(regionId);
    }
}

}  // namespace coloring
