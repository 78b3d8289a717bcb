// Helpers of the importer tests: pictures drawn in plain pixel code, a
// rasteriser for the level's triangles, and the checks every imported level
// must pass.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "coloring/level_format/level_file_data.h"
#include "coloring/level_format/region_hit_test.h"
#include "coloring/level_import/color_science.h"
#include "coloring/level_import/level_importer.h"
#include "platform/devices/pixel_image.h"
#include "test_pictures.h"

namespace level_import_test {

// The colour of a picture pixel (origin bottom-left) in the source image.
inline Rgb sourceAt(const platform::Image& img, int px, int py) {
    const std::uint8_t* p = img.pixel(px, img.height - 1 - py);
    return {p[0], p[1], p[2]};
}

inline Rgb levelColor(const coloring::LevelFileData& level, int colorIndex) {
    const auto& c = level.colors[colorIndex];
    return {static_cast<std::uint8_t>(std::lround(c.r * 255)), static_cast<std::uint8_t>(std::lround(c.g * 255)),
            static_cast<std::uint8_t>(std::lround(c.b * 255))};
}

// Which region paints each pixel (picture coordinates, row 0 at the bottom),
// judged at the pixel centre; -1 where the black background shows.
// `overlaps` counts pixels two regions would both paint.
struct Raster {
    int width = 0, height = 0;
    std::vector<int> owner;
    int overlaps = 0;
    int at(int px, int py) const { return owner[static_cast<std::size_t>(py) * width + px]; }
};

inline Raster rasterize(const coloring::LevelFileData& level) {
    Raster r;
    r.width = level.imageWidth;
    r.height = level.imageHeight;
    r.owner.assign(static_cast<std::size_t>(r.width) * r.height, -1);
    for (std::size_t id = 0; id < level.regions.size(); ++id) {
        const coloring::Region& reg = level.regions[id];
        for (std::size_t t = 0; t + 2 < reg.triangles.size(); t += 3) {
            coloring::LevelPoint p[3];
            for (int k = 0; k < 3; ++k) {
                p[k] = reg.points[reg.triangles[t + k]];
                p[k].x += reg.bounds.minX;
                p[k].y += reg.bounds.minY;
            }
            double area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
            if (area == 0) continue;
            int x0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
            int x1 = std::min(r.width - 1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
            int y0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
            int y1 = std::min(r.height - 1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    double cx = x + 0.5, cy = y + 0.5;
                    auto edge = [&](const coloring::LevelPoint& a, const coloring::LevelPoint& b) {
                        return ((b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x)) * (area > 0 ? 1 : -1);
                    };
                    if (edge(p[0], p[1]) < 0 || edge(p[1], p[2]) < 0 || edge(p[2], p[0]) < 0) continue;
                    int& o = r.owner[static_cast<std::size_t>(y) * r.width + x];
                    if (o >= 0 && o != static_cast<int>(id)) ++r.overlaps;
                    o = static_cast<int>(id);
                }
        }
    }
    return r;
}

// What every level must satisfy: ids in order, colours in range, triangles
// that index real points, no region without triangles, no two regions
// painting one pixel, and each label tapping its own region.
inline void expectPlayable(const coloring::LevelFileData& level) {
    ASSERT_FALSE(level.regions.empty());
    for (std::size_t i = 0; i < level.regions.size(); ++i) {
        const coloring::Region& r = level.regions[i];
        SCOPED_TRACE("region " + std::to_string(i));
        EXPECT_EQ(r.id, static_cast<int>(i));
        EXPECT_GE(r.colorIndex, 0);
        EXPECT_LT(r.colorIndex, static_cast<int>(level.colors.size()));
        ASSERT_GE(r.triangles.size(), 3u);
        EXPECT_EQ(r.triangles.size() % 3, 0u);
        for (std::int32_t t : r.triangles) ASSERT_TRUE(t >= 0 && t < static_cast<int>(r.points.size()));
        EXPECT_GE(r.numberSize, 1);
        EXPECT_EQ(coloring::RegionIdAt(level, r.numberX, r.numberY), static_cast<int>(i))
            << "label at " << r.numberX << "," << r.numberY;
    }
    EXPECT_EQ(rasterize(level).overlaps, 0);
}

inline level_import::ImportSettings quietSettings() {
    level_import::ImportSettings s;
    s.threads = 2;
    return s;
}

inline coloring::LevelFileData importOrFail(const platform::Image& img, const level_import::ImportSettings& s,
                                            level_import::ImportReport* reportOut = nullptr) {
    coloring::LevelFileData level;
    level_import::ImportReport report;
    std::string error;
    EXPECT_TRUE(level_import::importPicture(img, s, level, report, error)) << error;
    if (reportOut) *reportOut = report;
    return level;
}

}  // namespace level_import_test
