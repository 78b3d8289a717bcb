// Measures of how an imported level's outlines look and how its regions can
// be hit: how much of the outline follows the pixel grid compared with the
// source picture's own edges, into how many visible pieces each region falls,
// and how many of those pieces are too narrow for a finger.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "coloring/level_format/level_file_data.h"
#include "coloring/level_import/region_map.h"
#include "platform/devices/pixel_image.h"

namespace level_import_test {

// Directions within this many degrees of horizontal or vertical count as
// following the pixel grid.
inline constexpr double kAxisBandDegrees = 10;

inline bool nearAxis(double dx, double dy) {
    double a = std::fmod(std::fabs(std::atan2(dy, dx)) * 180 / M_PI, 90.0);
    return a <= kAxisBandDegrees || a >= 90 - kAxisBandDegrees;
}

// The outline segments of one region: triangle edges that no other triangle
// of the region shares, in picture coordinates.
struct Segment {
    double x0, y0, x1, y1;
};

inline std::vector<Segment> outlineSegments(const coloring::Region& r) {
    std::map<std::pair<std::int32_t, std::int32_t>, int> uses;
    for (std::size_t t = 0; t + 2 < r.triangles.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            std::int32_t a = r.triangles[t + k], b = r.triangles[t + (k + 1) % 3];
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
    std::vector<Segment> out;
    for (const auto& [edge, n] : uses)
        if (n == 1) {
            const auto &p = r.points[edge.first], &q = r.points[edge.second];
            out.push_back({p.x + r.bounds.minX, p.y + r.bounds.minY, q.x + r.bounds.minX, q.y + r.bounds.minY});
        }
    return out;
}

// Share of the level's outline length running within the band of an axis.
// Edges along the picture's frame are left out: they are the frame, not a
// traced border.
inline double outlineAxisShare(const coloring::LevelFileData& level) {
    double axis = 0, total = 0;
    auto onFrame = [&](double v, double limit) { return v < 0.5 || v > limit - 0.5; };
    for (const coloring::Region& r : level.regions)
        for (const Segment& s : outlineSegments(r)) {
            double len = std::hypot(s.x1 - s.x0, s.y1 - s.y0);
            bool frame = (onFrame(s.x0, level.imageWidth) && onFrame(s.x1, level.imageWidth) &&
                          std::fabs(s.x1 - s.x0) < 0.5) ||
                         (onFrame(s.y0, level.imageHeight) && onFrame(s.y1, level.imageHeight) &&
                          std::fabs(s.y1 - s.y0) < 0.5);
            if (len <= 0 || frame) continue;
            total += len;
            if (nearAxis(s.x1 - s.x0, s.y1 - s.y0)) axis += len;
        }
    return total > 0 ? axis / total : 0;
}

// The same share for the source picture's edges: Sobel gradient directions
// (a gradient is near an axis exactly when its edge is), weighted by the
// gradient's strength, where it is strong enough to be an edge.
inline double sourceAxisShare(const platform::Image& img) {
    auto lum = [&](int x, int y) {
        x = std::clamp(x, 0, img.width - 1), y = std::clamp(y, 0, img.height - 1);
        const std::uint8_t* p = img.pixel(x, y);
        return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    };
    double axis = 0, total = 0;
    for (int y = 1; y + 1 < img.height; ++y)
        for (int x = 1; x + 1 < img.width; ++x) {
            double gx = lum(x + 1, y - 1) + 2 * lum(x + 1, y) + lum(x + 1, y + 1) - lum(x - 1, y - 1) -
                        2 * lum(x - 1, y) - lum(x - 1, y + 1);
            double gy = lum(x - 1, y + 1) + 2 * lum(x, y + 1) + lum(x + 1, y + 1) - lum(x - 1, y - 1) -
                        2 * lum(x, y - 1) - lum(x + 1, y - 1);
            double m = std::hypot(gx, gy);
            if (m < 40) continue;  // grain and gentle shading, not an edge
            total += m;
            if (nearAxis(gx, gy)) axis += m;
        }
    return total > 0 ? axis / total : 0;
}

// How much more the outline follows the pixel grid than the picture's own
// edges do: about 1 for outlines that follow the picture, well above for a
// staircase. The small floor keeps a picture with almost no axis-aligned edge
// from turning the ratio into a division by nothing.
inline double staircaseMeasure(const coloring::LevelFileData& level, const platform::Image& source) {
    return outlineAxisShare(level) / std::max(sourceAxisShare(source), 0.05);
}

// One visible piece of a region: triangles connected through shared edges.
struct Piece {
    int region = 0;
    double area = 0;   // picture pixels
    double width = 0;  // diameter of the largest disc inside, to within a quarter pixel
};

// Sampling step of the width estimate, in picture pixels.
inline constexpr int kWidthSamplesPerPixel = 4;

inline std::vector<Piece> visiblePieces(const coloring::LevelFileData& level) {
    std::vector<Piece> pieces;
    // Piece id per triangle, then a raster of piece ids at a finer step.
    const int k = kWidthSamplesPerPixel, w = level.imageWidth * k, h = level.imageHeight * k;
    level_import::RegionMap raster;
    raster.width = w;
    raster.height = h;
    raster.labels.assign(static_cast<std::size_t>(w) * h, -1);
    for (std::size_t id = 0; id < level.regions.size(); ++id) {
        const coloring::Region& r = level.regions[id];
        const std::size_t nt = r.triangles.size() / 3;
        std::vector<std::size_t> parent(nt);
        std::iota(parent.begin(), parent.end(), 0);
        auto find = [&](std::size_t x) {
            while (parent[x] != x) x = parent[x] = parent[parent[x]];
            return x;
        };
        std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> firstUse;
        for (std::size_t t = 0; t < nt; ++t)
            for (int e = 0; e < 3; ++e) {
                std::int32_t a = r.triangles[t * 3 + e], b = r.triangles[t * 3 + (e + 1) % 3];
                auto [it, fresh] = firstUse.try_emplace({std::min(a, b), std::max(a, b)}, t);
                if (!fresh) parent[find(t)] = find(it->second);
            }
        std::map<std::size_t, int> pieceOfRoot;
        for (std::size_t t = 0; t < nt; ++t) {
            auto [it, fresh] = pieceOfRoot.try_emplace(find(t), static_cast<int>(pieces.size()));
            if (fresh) pieces.push_back({static_cast<int>(id)});
            Piece& piece = pieces[it->second];
            coloring::LevelPoint p[3];
            for (int e = 0; e < 3; ++e) {
                p[e] = r.points[r.triangles[t * 3 + e]];
                p[e].x = (p[e].x + r.bounds.minX) * k;
                p[e].y = (p[e].y + r.bounds.minY) * k;
            }
            double twice = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
            piece.area += std::fabs(twice) / 2 / (k * k);
            if (twice == 0) continue;
            int x0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
            int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
            int y0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
            int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    double cx = x + 0.5, cy = y + 0.5;
                    auto side = [&](const coloring::LevelPoint& a, const coloring::LevelPoint& b) {
                        return ((b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x)) * (twice > 0 ? 1 : -1);
                    };
                    if (side(p[0], p[1]) >= 0 && side(p[1], p[2]) >= 0 && side(p[2], p[0]) >= 0)
                        raster.labels[static_cast<std::size_t>(y) * w + x] = it->second;
                }
        }
    }
    // Distance from each sample to the nearest sample of another piece or of
    // the background; the picture's frame is no border.
    std::vector<float> depth = level_import::distanceToBorder(raster);
    for (std::size_t i = 0; i < raster.labels.size(); ++i)
        if (raster.labels[i] >= 0) {
            Piece& p = pieces[raster.labels[i]];
            p.width = std::max(p.width, 2.0 * depth[i] / k);
        }
    return pieces;
}

struct HitMeasures {
    double piecesPerRegion = 0;
    double medianPieceArea = 0;
    double narrowShare = 0;  // pieces narrower than the given width
};

inline HitMeasures hitMeasures(const coloring::LevelFileData& level, double narrowWidth) {
    HitMeasures m;
    std::vector<Piece> pieces = visiblePieces(level);
    if (pieces.empty() || level.regions.empty()) return m;
    m.piecesPerRegion = static_cast<double>(pieces.size()) / static_cast<double>(level.regions.size());
    std::vector<double> areas;
    int narrow = 0;
    for (const Piece& p : pieces) {
        areas.push_back(p.area);
        narrow += p.width < narrowWidth;
    }
    std::nth_element(areas.begin(), areas.begin() + static_cast<std::ptrdiff_t>(areas.size() / 2), areas.end());
    m.medianPieceArea = areas[areas.size() / 2];
    m.narrowShare = static_cast<double>(narrow) / static_cast<double>(pieces.size());
    return m;
}

}  // namespace level_import_test
