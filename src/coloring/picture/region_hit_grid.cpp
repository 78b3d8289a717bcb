#include "coloring/picture/region_hit_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace coloring {
namespace {

// Enough cells that a cell holds about one region of average size, but not
// so many that a picture with few huge regions spends memory on empty cells.
constexpr std::int64_t kMaxCells = std::int64_t{1} << 22;

}  // namespace

void RegionHitGrid::Reset() {
    data_.reset();
    columns_ = rows_ = 0;
    cellStart_.clear();
    cellStart_.shrink_to_fit();
    ids_.clear();
    ids_.shrink_to_fit();
}

bool RegionHitGrid::IsBuiltFor(const std::shared_ptr<const LevelFileData>& data) const {
    return data && !data_.expired() && !data_.owner_before(data) && !data.owner_before(data_);
}

void RegionHitGrid::Build(const std::shared_ptr<const LevelFileData>& data) {
    Reset();
    if (!data) return;
    data_ = data;
    const std::vector<Region>& regions = data->regions;
    // Regions with inverted bounds hold no pixel and take no cell.
    auto usable = [](const Region& r) { return r.bounds.minX <= r.bounds.maxX && r.bounds.minY <= r.bounds.maxY; };
    std::int64_t minX = std::numeric_limits<std::int64_t>::max(), minY = minX;
    std::int64_t maxX = std::numeric_limits<std::int64_t>::min(), maxY = maxX;
    std::int64_t usableCount = 0;
    for (const Region& r : regions) {
        if (!usable(r)) continue;
        ++usableCount;
        minX = std::min<std::int64_t>(minX, r.bounds.minX);
        minY = std::min<std::int64_t>(minY, r.bounds.minY);
        maxX = std::max<std::int64_t>(maxX, r.bounds.maxX);
        maxY = std::max<std::int64_t>(maxY, r.bounds.maxY);
    }
    if (usableCount == 0) return;
    originX_ = minX;
    originY_ = minY;
    const std::int64_t width = maxX - minX + 1, height = maxY - minY + 1;
    const double area = static_cast<double>(width) * static_cast<double>(height);
    auto cell = static_cast<std::int64_t>(std::ceil(std::sqrt(area / static_cast<double>(usableCount))));
    cell = std::max<std::int64_t>(cell, 1);
    while (((width + cell - 1) / cell) * ((height + cell - 1) / cell) > kMaxCells) cell *= 2;
    cellSize_ = static_cast<std::int32_t>(std::min<std::int64_t>(cell, std::numeric_limits<std::int32_t>::max()));
    columns_ = static_cast<std::int32_t>((width + cellSize_ - 1) / cellSize_);
    rows_ = static_cast<std::int32_t>((height + cellSize_ - 1) / cellSize_);

    auto cellRange = [&](const Region& r, std::int64_t& c0, std::int64_t& c1, std::int64_t& r0, std::int64_t& r1) {
        c0 = (r.bounds.minX - originX_) / cellSize_;
        c1 = (r.bounds.maxX - originX_) / cellSize_;
        r0 = (r.bounds.minY - originY_) / cellSize_;
        r1 = (r.bounds.maxY - originY_) / cellSize_;
    };
    // Two passes (count, then fill in id order) give each cell its ids ascending.
    const auto cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    cellStart_.assign(cells + 1, 0);
    for (const Region& r : regions) {
        if (!usable(r)) continue;
        std::int64_t c0, c1, r0, r1;
        cellRange(r, c0, c1, r0, r1);
        for (std::int64_t row = r0; row <= r1; ++row)
            for (std::int64_t col = c0; col <= c1; ++col)
                ++cellStart_[static_cast<std::size_t>(row * columns_ + col) + 1];
    }
    for (std::size_t i = 0; i < cells; ++i) cellStart_[i + 1] += cellStart_[i];
    ids_.resize(cellStart_[cells]);
    std::vector<std::size_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t k = 0; k < regions.size(); ++k) {
        const Region& r = regions[k];
        if (!usable(r)) continue;
        std::int64_t c0, c1, r0, r1;
        cellRange(r, c0, c1, r0, r1);
        for (std::int64_t row = r0; row <= r1; ++row)
            for (std::int64_t col = c0; col <= c1; ++col)
                ids_[fill[static_cast<std::size_t>(row * columns_ + col)]++] = static_cast<std::int32_t>(k);
    }
}

std::span<const std::int32_t> RegionHitGrid::Candidates(int x, int y) const {
    if (columns_ == 0) return {};
    const std::int64_t dx = std::int64_t{x} - originX_, dy = std::int64_t{y} - originY_;
    if (dx < 0 || dy < 0) return {};
    const std::int64_t col = dx / cellSize_, row = dy / cellSize_;
    if (col >= columns_ || row >= rows_) return {};
    const auto cell = static_cast<std::size_t>(row * columns_ + col);
    return {ids_.data() + cellStart_[cell], ids_.data() + cellStart_[cell + 1]};
}

}  // namespace coloring
