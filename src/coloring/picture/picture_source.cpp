/*
 * Adapts a level record to the two queries of a PictureSource; both look the level up through a
 * weak pointer at each call, so a picture never prolongs the level's life.
 */
#include "coloring/picture/picture_source.h"

#include "coloring/levels/level_data.h"

namespace coloring {

PictureSource pictureSourceOf(const std::shared_ptr<LevelData>& levelData) {
    PictureSource s;
    std::weak_ptr<LevelData> weak = levelData;
    s.fileData = [weak]() -> const LevelFileData* {
        auto level = weak.lock();
        return level ? level->LevelFileData().get() : nullptr;  // the level keeps its data alive
    };
    s.isColored = [weak](std::int32_t regionId) {
        auto level = weak.lock();
        return level && level->LevelSaveData()->coloredRegions.contains(regionId);
    };
    return s;
}

}  // namespace coloring
