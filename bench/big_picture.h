// The benchmarks' big picture: 250 x 250 polygons of 16 points (1,000,000
// vertices) over a 4000 x 4000 picture, five colours. Each polygon is a
// centre point and 15 on a circle, fanned from the centre, one per 16-pixel
// cell; the gaps between them are the outlines.
#pragma once
#include <cmath>

#include "coloring/level_format/level_file_data.h"

namespace bench {

constexpr int kBigCells = 250, kBigCellSize = 16, kBigPoints = 16, kBigColors = 5;

inline coloring::LevelFileData bigPicture() {
    coloring::LevelFileData d;
    d.imageWidth = d.imageHeight = kBigCells * kBigCellSize;
    for (int c = 0; c < kBigColors; ++c) d.colors.push_back({c / 5.f, 1 - c / 5.f, 0.5f, 1});
    coloring::Region r;
    r.points.push_back({7, 7});
    for (int i = 0; i < kBigPoints - 1; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / (kBigPoints - 1);
        r.points.push_back({7 + 6.5f * std::cos(a), 7 + 6.5f * std::sin(a)});
    }
    for (int i = 1; i < kBigPoints; ++i) r.triangles.insert(r.triangles.end(), {0, i, i % (kBigPoints - 1) + 1});
    for (int k = 0; k < kBigCells * kBigCells; ++k) {
        r.id = k;
        r.colorIndex = (k * 7 + k / kBigCells) % kBigColors;
        const int x = (k % kBigCells) * kBigCellSize, y = (k / kBigCells) * kBigCellSize;
        r.bounds = {x, y, x + 14, y + 14};
        r.numberX = x + 7;
        r.numberY = y + 7;
        r.numberSize = 8;
        d.regions.push_back(r);
    }
    return d;
}

}  // namespace bench
