// Thumbnails: how the level list items and the level popup fit a level's
// picture into a frame.
//
//   coloring::fitPictureCreator(*creator, level, frameSize);   // drawn at most at its own size
#pragma once
#include <memory>

#include "coloring/levels/level_data.h"
#include "coloring/picture/picture_creator.h"
#include "engine/math.h"

namespace coloring {

// The scale that fits a w x h picture into a frame, never enlarging it
// (min(frame width / w, frame height / h, 1)); 0 for a picture without size.
float thumbnailScale(float w, float h, engine::Vec2 frame);

// Sizes the creator's rectangle to the picture, scales it into the frame and
// draws the level without a highlight.
void fitPictureCreator(PictureCreator& creator, const std::shared_ptr<LevelData>& level, engine::Vec2 frame);

}  // namespace coloring
