// PictureSource: what a picture needs of a level to be drawn, as two narrow
// queries, so the picture meshes and view work for any owner of the parsed
// data (the level records, a tool, a test).
//
//   coloring::PictureSource source = coloring::pictureSourceOf(fileData, [&](int id) { return painted.count(id); });
//   pictureCreator->Setup(source, pattern);
//   coloring::PictureSource fromLevel = coloring::pictureSourceOf(level);   // a level record and its progress
//
// fileData() returns nullptr once the level's parsed data is gone (the
// loading cache evicted it); a picture then draws nothing until it is set up
// again.
#pragma once
#include <functional>
#include <memory>

#include "coloring/level_format/level_file_data.h"
#include "coloring/level_format/picture_mesh_geometry.h"

namespace coloring {

class LevelData;

struct PictureSource {
    std::function<const LevelFileData*()> fileData;
    RegionColoredQuery isColored;  // empty: nothing is coloured

    bool empty() const { return !fileData; }
    const LevelFileData* data() const { return fileData ? fileData() : nullptr; }
};

// A source over data held elsewhere; it reads empty once the data is released.
inline PictureSource pictureSourceOf(std::weak_ptr<const LevelFileData> data, RegionColoredQuery isColored = {}) {
    PictureSource s;
    s.fileData = [data = std::move(data)]() -> const LevelFileData* {
        auto locked = data.lock();
        return locked.get();  // the owner keeps it alive; the pointer is read within the frame only
    };
    s.isColored = std::move(isColored);
    return s;
}

// A source over a level record: its parsed data as it is loaded at the time
// of each query (none once evicted) and its progress record for what is
// painted. The level is held weakly.
PictureSource pictureSourceOf(const std::shared_ptr<LevelData>& levelData);

}  // namespace coloring
