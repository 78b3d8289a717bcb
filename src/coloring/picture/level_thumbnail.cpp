/*
 * Scales the creator's rectangle to fit a frame while its size stays in picture pixels, then has
 * the creator draw the level.
 */
#include "coloring/picture/level_thumbnail.h"

#include <algorithm>

#include "engine/object.h"

namespace coloring {

// A 400 x 200 picture in a 100 x 100 frame gives min(0.25, 0.5, 1) = 0.25.
float thumbnailScale(float w, float h, engine::Vec2 frame) {
    if (w <= 0 || h <= 0) return 0;
    return std::min({frame.x / w, frame.y / h, 1.f});
}

void fitPictureCreator(PictureCreator& creator, const std::shared_ptr<LevelData>& level, engine::Vec2 frame) {
    const auto data = level ? level->LevelFileData() : nullptr;
    // Emptying the creator keeps a reused one from still showing its earlier level.
    if (!data) {
        creator.Clear();
        return;
    }
    const auto w = static_cast<float>(data->imageWidth);
    const auto h = static_cast<float>(data->imageHeight);
    const float scale = thumbnailScale(w, h, frame);
    engine::Object& rect = creator.RectT();
    rect.rect().sizeDelta = {w, h};
    rect.rect().localScale = {scale, scale};
    creator.Setup(level, nullptr);
}

}  // namespace coloring
