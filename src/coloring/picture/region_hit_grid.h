// RegionHitGrid: a uniform grid over a level's picture for the tap hit test.
// Each cell lists, in ascending id (file) order, the regions whose bounds
// overlap it, so walking a pixel's cell and testing those regions in order
// finds the same first region as walking every region of the level. The grid
// covers the picture, whatever the regions' bounds say, and holds a bounded
// number of entries (a few per region): many regions over the same pixels
// make the cells larger, never the grid. Built
// once per loaded level, off the tap path; it holds the level's data weakly
// and reads as not built for it once the data is released.
//
//   RegionHitGrid grid;
//   grid.Build(level->LevelFileData());
//   if (grid.IsBuiltFor(level->LevelFileData()))
//       for (std::int32_t id : grid.Candidates(x, y)) ...;   // then the exact test per region
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "coloring/level_format/level_file_data.h"

namespace coloring {

class RegionHitGrid {
public:
    void Build(const std::shared_ptr<const LevelFileData>& data);
    void Reset();
    bool IsBuiltFor(const std::shared_ptr<const LevelFileData>& data) const;
    // Every region whose bounds hold the pixel, and others of the same cell,
    // in ascending id order; empty outside the picture and its far edge (pixel
    // column imageWidth and row imageHeight), rounded up to whole cells.
    std::span<const std::int32_t> Candidates(int x, int y) const;

    std::int32_t CellSize() const { return cellSize_; }
    std::int32_t Columns() const { return columns_; }
    std::int32_t Rows() const { return rows_; }
    // Region entries over all cells.
    std::size_t EntryCount() const { return ids_.size(); }

private:
    std::weak_ptr<const LevelFileData> data_;
    std::int32_t cellSize_ = 1;
    std::int32_t columns_ = 0, rows_ = 0;
    std::vector<std::size_t> cellStart_;  // columns_ * rows_ + 1 offsets into ids_
    std::vector<std::int32_t> ids_;
};

}  // namespace coloring
