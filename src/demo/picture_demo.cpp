/*
 * Generates a grid of square regions, hands it to the picture area and paints squares on tap. The
 * set of painted ids is shared: start seeds it, the area queries it through a callback, and
 * paintAt adds to it before telling the area.
 */
#include "demo/picture_demo.h"

#include <algorithm>

#include "engine/log.h"

namespace coloring {
namespace {

constexpr int kCell = 100;  // picture pixels per square, outline gap included
constexpr int kGap = 6;

Region square(std::int32_t id, std::int32_t colorIndex, int x, int y) {
    Region r;
    r.id = id;
    r.colorIndex = colorIndex;
    const int side = kCell - kGap;
    // The bounds are inclusive, hence the -1: a square at x = 6 is 94 wide and ends at 99, and the
    // next starts at 106, leaving 6 pixels of outline.
    r.bounds = {x, y, x + side - 1, y + side - 1};
    const auto s = static_cast<float>(side);
    // The corners are relative to the square's own origin, unlike the bounds; the two triangles
    // share the diagonal from corner 0 to corner 2.
    r.points = {{0, 0}, {0, s}, {s, s}, {s, 0}};
    r.triangles = {0, 1, 2, 0, 2, 3};
    r.numberX = x + side / 2;
    r.numberY = y + side / 2;
    r.numberSize = side;
    return r;
}

}  // namespace

void PictureDemo::visitFields(engine::FieldVisitor& v) {
    v.field("pictureArea", pictureArea);
    v.field("columns", columns);
    v.field("rows", rows);
}

void PictureDemo::start() {
    PictureArea* area = pictureArea.get();
    if (!area) {
        engine::log::error("[PictureDemo] no picture area");
        return;
    }
    data_ = std::make_shared<LevelFileData>();
    // The extra gap closes the far edge: 8 columns give 8 * 100 + 6 = 806 pixels. The minimum of 1
    // keeps the size positive even when the loops below create no squares.
    data_->imageWidth = std::max(1, columns) * kCell + kGap;
    data_->imageHeight = std::max(1, rows) * kCell + kGap;
    data_->colors = {
        {0.96f, 0.55f, 0.26f, 1}, {0.30f, 0.69f, 0.47f, 1}, {0.36f, 0.52f, 0.90f, 1}, {0.93f, 0.36f, 0.55f, 1}};
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < columns; ++col) {
            const auto id = static_cast<std::int32_t>(data_->regions.size());
            // Row 0 alternates colours 0 and 2, row 1 colours 1 and 3.
            data_->regions.push_back(square(id, (row + 2 * col) % 4, kGap + col * kCell, kGap + row * kCell));
            // Picks ids 1, 6, 11 and so on, whatever their colour.
            if (id % 5 == 1) colored_.insert(id);  // some painted already
        }
    area->Initialize();
    area->OnPixelClicked = [this](int x, int y) { paintAt(x, y); };
    area->Setup(pictureSourceOf(data_, [this](std::int32_t id) { return colored_.count(id) > 0; }));
}

void PictureDemo::paintAt(int x, int y) {
    for (const Region& r : data_->regions) {
        if (x < r.bounds.minX || x > r.bounds.maxX || y < r.bounds.minY || y > r.bounds.maxY) continue;
        // insert reports true only for a new id, so a second tap on a painted square does not
        // notify the area again.
        if (r.colorIndex == 0 && colored_.insert(r.id).second) pictureArea->NotifyRegionColored(r.id);
        engine::log::info("[PictureDemo] pixel ({}, {}) is region {}", x, y, r.id);
        return;
    }
    engine::log::info("[PictureDemo] pixel ({}, {}) is on an outline", x, y);
}

}  // namespace coloring
