#include "coloring/picture/region_hit_grid.h"

#include <algorithm>
#include <cmath>

namespace coloring {
namespace {

// Enough cells that a cell holds about one region of average size, but not
// so many that a picture with few huge regions spends memory on empty cells.
constexpr std::int64_t kMaxCells = std::int64_t{1} << 22;
// Cell entries allowed per region (and a floor for small levels). Regions
// that tile the picture take a few each; many regions over the whole picture
// would take every cell each, so the cells grow until the entries fit.
constexpr std::int64_t kEntriesPerRegion = 16;
constexpr std::int64_t kMinEntries = 4096;

// A region's bounds clipped to the picture, in pixels; empty when it holds none of it.
struct PixelBox {
    std::int64_t minX, minY, maxX, maxY;
    bool empty() const { return minX > maxX || minY > maxY; }
};

PixelBox clippedBounds(const Region& r, std::int64_t width, std::int64_t height) {
    return {std::max<std::int64_t>(r.bounds.minX, 0), std::max<std::int64_t>(r.bounds.minY, 0),
            std::min<std::int64_t>(r.bounds.maxX, width - 1), std::min<std::int64_t>(r.bounds.maxY, height - 1)};
}

std::int64_t cellsAcross(std::int64_t length, std::int64_t cell) { return (length + cell - 1) / cell; }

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
    if (data->imageWidth <= 0 || data->imageHeight <= 0) return;
    // Only the picture's pixels can be tapped; a region's part outside it takes
    // no cell. One more column and row hold the far edge, which a level file's
    // bounds may reach (a point on x = imageWidth lies in pixel column imageWidth).
    const std::int64_t width = std::int64_t{data->imageWidth} + 1, height = std::int64_t{data->imageHeight} + 1;
    std::vector<PixelBox> boxes;
    boxes.reserve(regions.size());
    for (const Region& r : regions) boxes.push_back(clippedBounds(r, width, height));
    const auto usableCount = std::count_if(boxes.begin(), boxes.end(), [](const PixelBox& b) { return !b.empty(); });
    if (usableCount == 0) return;

    const double area = static_cast<double>(width) * static_cast<double>(height);
    auto cell = static_cast<std::int64_t>(std::ceil(std::sqrt(area / static_cast<double>(usableCount))));
    cell = std::clamp<std::int64_t>(cell, 1, std::max(width, height));
    auto entriesFor = [&](std::int64_t size) {
        std::int64_t entries = 0;
        for (const PixelBox& b : boxes)
            if (!b.empty()) entries += (b.maxX / size - b.minX / size + 1) * (b.maxY / size - b.minY / size + 1);
        return entries;
    };
    // At one cell over the whole picture every region takes one entry, so this ends.
    const std::int64_t maxEntries = std::max(kMinEntries, kEntriesPerRegion * usableCount);
    while (cell < std::max(width, height) &&
           (cellsAcross(width, cell) * cellsAcross(height, cell) > kMaxCells || entriesFor(cell) > maxEntries))
        cell *= 2;
    cellSize_ = static_cast<std::int32_t>(cell);
    columns_ = static_cast<std::int32_t>(cellsAcross(width, cell));
    rows_ = static_cast<std::int32_t>(cellsAcross(height, cell));

    // Two passes (count, then fill in id order) give each cell its ids ascending.
    auto forEachCell = [&](const PixelBox& b, auto&& visit) {
        for (std::int64_t row = b.minY / cell; row <= b.maxY / cell; ++row)
            for (std::int64_t col = b.minX / cell; col <= b.maxX / cell; ++col)
                visit(static_cast<std::size_t>(row * columns_ + col));
    };
    const auto cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    cellStart_.assign(cells + 1, 0);
    for (const PixelBox& b : boxes)
        if (!b.empty()) forEachCell(b, [&](std::size_t c) { ++cellStart_[c + 1]; });
    for (std::size_t i = 0; i < cells; ++i) cellStart_[i + 1] += cellStart_[i];
    ids_.resize(cellStart_[cells]);
    std::vector<std::size_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t k = 0; k < boxes.size(); ++k)
        if (!boxes[k].empty())
            forEachCell(boxes[k], [&](std::size_t c) { ids_[fill[c]++] = static_cast<std::int32_t>(k); });
}

std::span<const std::int32_t> RegionHitGrid::Candidates(int x, int y) const {
    if (columns_ == 0) return {};
    if (x < 0 || y < 0) return {};
    const std::int64_t col = x / cellSize_, row = y / cellSize_;
    if (col >= columns_ || row >= rows_) return {};
    const auto cell = static_cast<std::size_t>(row * columns_ + col);
    return {ids_.data() + cellStart_[cell], ids_.data() + cellStart_[cell + 1]};
}

}  // namespace coloring
