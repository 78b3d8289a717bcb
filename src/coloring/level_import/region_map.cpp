/*
 * Cuts a grid of colour values into connected regions, measures them by pixel count and by depth
 * inside their border, and merges or drops those that are too small or thin. Labels hold a region
 * number per pixel, negative for background, and colorOf is indexed by that number. Passes that
 * merge or drop regions first rewrite the labels and then renumber through compactRegions, so
 * region numbers and tables indexed by them do not survive such a call.
 */
#include "coloring/level_import/region_map.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <queue>
#include <utility>

namespace level_import {
namespace {

// Disjoint sets over plain indices. There is no union method: callers link two sets by writing
// parent themselves, and must do so only on roots returned by find, or part of a set is cut off.
struct UnionFind {
    std::vector<std::int32_t> parent;
    explicit UnionFind(std::size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0); }
    std::int32_t find(std::int32_t x) {
        while (parent[x] != x) {
            // Halves the path while walking it, so later lookups are shorter.
            parent[x] = parent[parent[x]];
            x = parent[x];
        }
        return x;
    }
};

// Border length between each pair of neighbouring regions, per region.
using Adjacency = std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>>;

// Packs each touching pixel pair into one 64-bit key, the lower region number in the high half,
// then sorts and counts equal keys. Regions 2 and 5 touching along 3 pixel sides give three equal
// keys, so 2 lists {5, 3} and 5 lists {2, 3}. Background makes no entries.
Adjacency buildAdjacency(const RegionMap& map) {
    std::vector<std::uint64_t> pairs;
    auto add = [&](std::int32_t a, std::int32_t b) {
        if (a == b || a < 0 || b < 0) return;
        if (a > b) std::swap(a, b);
        pairs.push_back((static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b));
    };
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            // Looking only right and down counts each shared pixel side once.
            if (x + 1 < map.width) add(map.at(x, y), map.at(x + 1, y));
            if (y + 1 < map.height) add(map.at(x, y), map.at(x, y + 1));
        }
    std::sort(pairs.begin(), pairs.end());
    Adjacency adj(map.colorOf.size());
    for (std::size_t i = 0; i < pairs.size();) {
        std::size_t j = i;
        while (j < pairs.size() && pairs[j] == pairs[i]) ++j;
        auto a = static_cast<std::int32_t>(pairs[i] >> 32), b = static_cast<std::int32_t>(pairs[i] & 0xffffffffu);
        auto length = static_cast<std::int32_t>(j - i);
        adj[a].push_back({b, length});
        adj[b].push_back({a, length});
        i = j;
    }
    return adj;
}

std::vector<std::int32_t> regionAreas(const RegionMap& map) {
    std::vector<std::int32_t> area(map.colorOf.size(), 0);
    for (std::int32_t l : map.labels)
        if (l >= 0) ++area[l];
    return area;
}

// The deepest pixel of each region: how far inside its border a fill reaches.
std::vector<float> regionDepths(const RegionMap& map) {
    std::vector<float> depth(map.colorOf.size(), 0.f);
    std::vector<float> dist = distanceToBorder(map);
    for (std::size_t i = 0; i < map.labels.size(); ++i)
        if (map.labels[i] >= 0) depth[map.labels[i]] = std::max(depth[map.labels[i]], dist[i]);
    return depth;
}

// Regions failing the size test: too few pixels, or no pixel deep enough
// inside to survive the outline and hold a number.
std::vector<char> failingRegions(const RegionMap& map, int minArea, double minThickness) {
    std::vector<std::int32_t> area = regionAreas(map);
    std::vector<float> depth = regionDepths(map);
    // A number without pixels is not marked, so counting the marks counts regions that exist.
    std::vector<char> failing(map.colorOf.size(), 0);
    for (std::size_t r = 0; r < failing.size(); ++r)
        failing[r] = area[r] > 0 && (area[r] < minArea || depth[r] < minThickness);
    return failing;
}

// A region at least this different (CIEDE2000) from every neighbour stands
// out: a pupil, a mouth, a highlight.
constexpr double kStandsOut = 15;
// The contrast at which merging a region costs twice what its size alone
// would: texture (a few units between neighbours) merges first.
constexpr double kContrastScale = 10;

}  // namespace

// Joins pixels of equal value that share a side; touching at a corner is not enough. A skip
// outside 0 to 255 matches no value, so then every pixel gets a region.
RegionMap connectedRegions(int width, int height, const std::vector<std::uint8_t>& values, int skip) {
    RegionMap map;
    map.width = width;
    map.height = height;
    const std::size_t n = static_cast<std::size_t>(width) * height;
    UnionFind uf(n);
    auto idx = [&](int x, int y) { return static_cast<std::int32_t>(static_cast<std::size_t>(y) * width + x); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t v = values[idx(x, y)];
            if (v == skip) continue;
            if (x > 0 && values[idx(x - 1, y)] == v) uf.parent[uf.find(idx(x, y))] = uf.find(idx(x - 1, y));
            if (y > 0 && values[idx(x, y - 1)] == v) {
                std::int32_t a = uf.find(idx(x, y)), b = uf.find(idx(x, y - 1));
                // The lower index stays root when a pixel connects two sets, as at the bottom of a
                // U shape.
                if (a != b) uf.parent[std::max(a, b)] = std::min(a, b);
            }
        }
    map.labels.assign(n, kBackground);
    std::vector<std::int32_t> idOfRoot(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        if (values[i] == skip) continue;
        std::int32_t root = uf.find(static_cast<std::int32_t>(i));
        // Regions are numbered in the order their first pixel is met, row by row.
        if (idOfRoot[root] < 0) {
            idOfRoot[root] = map.regionCount();
            map.colorOf.push_back(values[i]);
        }
        map.labels[i] = idOfRoot[root];
    }
    return map;
}

// Approximate distance from each pixel to the edge of its region: a strip 5 pixels wide reads 0.5,
// 1.5, 2.5, 1.5, 0.5. The picture's frame is no border, so a map with a single label keeps the
// huge starting value everywhere.
std::vector<float> distanceToBorder(const RegionMap& map) {
    const int w = map.width, h = map.height;
    const float inf = std::numeric_limits<float>::max() / 4;
    std::vector<float> d(map.labels.size(), inf);
    auto i = [&](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::int32_t l = map.at(x, y);
            bool border = (x > 0 && map.at(x - 1, y) != l) || (x + 1 < w && map.at(x + 1, y) != l) ||
                          (y > 0 && map.at(x, y - 1) != l) || (y + 1 < h && map.at(x, y + 1) != l);
            if (border) d[i(x, y)] = 0.5f;
        }
    // Two chamfer passes with steps of 1 and sqrt(2).
    const float diag = std::sqrt(2.f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Labels need no check here: both sides of a border start at 0.5, so no shorter path
            // comes from across it.
            float& v = d[i(x, y)];
            if (x > 0) v = std::min(v, d[i(x - 1, y)] + 1.f);
            if (y > 0) {
                v = std::min(v, d[i(x, y - 1)] + 1.f);
                if (x > 0) v = std::min(v, d[i(x - 1, y - 1)] + diag);
                if (x + 1 < w) v = std::min(v, d[i(x + 1, y - 1)] + diag);
            }
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            float& v = d[i(x, y)];
            if (x + 1 < w) v = std::min(v, d[i(x + 1, y)] + 1.f);
            if (y + 1 < h) {
                v = std::min(v, d[i(x, y + 1)] + 1.f);
                if (x + 1 < w) v = std::min(v, d[i(x + 1, y + 1)] + diag);
                if (x > 0) v = std::min(v, d[i(x - 1, y + 1)] + diag);
            }
        }
    return d;
}

// Works in rounds: measure all regions, merge failing ones cheapest first, then write the result
// to the labels and renumber. Returns the number of merges made from the queue, without the
// same-colour joins. Regions can still fail afterwards, such as those that stand out or touch only
// background.
int mergeSmallRegions(RegionMap& map, int minArea, double minThickness, const std::vector<Lab>& paletteLab,
                      int detailArea) {
    // With detailArea equal to minArea nothing is kept for standing out, since only regions under
    // minArea or too thin get as far as that test.
    detailArea = std::min(detailArea, minArea);
    int merged = 0;
    auto distance = [&](std::int32_t a, std::int32_t b) {
        return ciede2000(paletteLab[map.colorOf[a]], paletteLab[map.colorOf[b]]);
    };
    // Merging can leave a neighbour that is still too thin; a few rounds settle it.
    for (int round = 0; round < 16; ++round) {
        std::vector<std::int32_t> area = regionAreas(map);
        // Depth is measured only here, while area is updated with each merge. A region thin at the
        // start of a round therefore counts as thin until the next one, however much it absorbs.
        std::vector<float> depth = regionDepths(map);
        std::vector<char> thin(area.size()), failing(area.size());
        for (std::size_t r = 0; r < area.size(); ++r) {
            thin[r] = depth[r] < minThickness;
            failing[r] = area[r] > 0 && (area[r] < minArea || thin[r]);
        }
        if (std::find(failing.begin(), failing.end(), 1) == failing.end()) break;
        Adjacency adj = buildAdjacency(map);
        UnionFind uf(map.colorOf.size());
        // The current neighbours of a region, each once with its whole border.
        std::vector<std::pair<std::int32_t, std::int32_t>> borders;
        // Fills the shared borders list that contrast and the neighbour choice read, so it must
        // run for the same region just before them. adj keeps the numbers from the start of the
        // round; find turns them into the current ones, and entries that now point to r itself
        // fall out.
        auto collectBorders = [&](std::int32_t r) {
            borders.clear();
            for (auto [n, len] : adj[r]) {
                std::int32_t root = uf.find(n);
                if (root != r) borders.push_back({root, len});
            }
            std::sort(borders.begin(), borders.end());
            std::size_t out = 0;
            for (std::size_t i = 0; i < borders.size();) {
                std::int32_t n = borders[i].first, length = 0;
                for (; i < borders.size() && borders[i].first == n; ++i) length += borders[i].second;
                // Compacts in place: out never gets ahead of i, so no unread entry is overwritten.
                borders[out++] = {n, length};
            }
            borders.resize(out);
        };
        // How much the region differs from its most similar neighbour.
        auto contrast = [&](std::int32_t r) {
            // Without neighbours this stays at the maximum, which puts the region at the end of
            // the queue.
            double least = std::numeric_limits<double>::max();
            for (auto [n, length] : borders) least = std::min(least, distance(r, n));
            return least;
        };
        // An area of 20 costs 30 at a contrast of 5 and 60 at a contrast of 20.
        auto cost = [&](std::int32_t r, double c) { return area[r] * (1 + c / kContrastScale); };
        // (cost, region), cheapest first: small regions like their surroundings go before small ones that stand out.
        using Entry = std::pair<double, std::int32_t>;
        // Equal costs go to the lower region number, which keeps the order repeatable.
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
        for (std::size_t r = 0; r < failing.size(); ++r)
            if (failing[r]) {
                collectBorders(static_cast<std::int32_t>(r));
                queue.push({cost(static_cast<std::int32_t>(r), contrast(static_cast<std::int32_t>(r))),
                            static_cast<std::int32_t>(r)});
            }
        int mergedThisRound = 0;
        while (!queue.empty()) {
            auto [queuedCost, r] = queue.top();
            queue.pop();
            if (uf.find(r) != r) continue;  // merged away
            // It has absorbed enough since it was queued to pass the test.
            if (area[r] >= minArea && !thin[r]) continue;
            collectBorders(r);
            // Only background around it, so there is nothing to merge into.
            if (borders.empty()) continue;
            const double c = contrast(r);
            // Grown, or its neighbours changed, since it was queued: back in line at today's cost.
            if (cost(r, c) > queuedCost * (1 + 1e-9)) {
                queue.push({cost(r, c), r});
                continue;
            }
            // Big enough to tap and fill, and unlike everything around it: it stays.
            if (area[r] >= detailArea && !thin[r] && c >= kStandsOut) continue;
            // Into the neighbour with the longest border, shortened by how different its colour is.
            std::int32_t best = -1;
            double bestScore = -1;
            for (auto [n, length] : borders) {
                // A border of 12 at a difference of 20 scores 12 / 3 = 4, and one of 6 at a
                // difference of 2 scores 6 / 1.2 = 5, so the shorter border wins. Equal scores go
                // to the lower number, as borders is sorted.
                double score = length / (1 + distance(r, n) / kContrastScale);
                if (score > bestScore) {
                    best = n;
                    bestScore = score;
                }
            }
            // Both are roots here. The neighbour keeps its number and colour, so the direction of
            // this link decides the colour of the merged region.
            uf.parent[r] = best;
            area[best] += area[r];
            // The shorter list is appended to the longer one to limit copying. Repeated and
            // outdated entries may pile up, because collectBorders sorts them out.
            if (adj[r].size() > adj[best].size()) std::swap(adj[r], adj[best]);
            adj[best].insert(adj[best].end(), adj[r].begin(), adj[r].end());
            adj[r].clear();
            adj[r].shrink_to_fit();
            ++mergedThisRound;
            if (area[best] < minArea || thin[best]) {
                collectBorders(best);
                // The neighbour may already be in the queue. The older entry is not removed; the
                // checks after the pop deal with it.
                queue.push({cost(best, contrast(best)), best});
            }
        }
        for (std::int32_t& l : map.labels)
            if (l >= 0) l = uf.find(l);
        merged += mergedThisRound;
        // Absorbing a region can bring two regions of one colour into contact. This also
        // renumbers, which is why each round builds its tables anew.
        joinSameColorNeighbours(map);
        // Whatever still fails was kept on purpose or has no neighbour, and another round would
        // find the same.
        if (mergedThisRound == 0) break;
    }
    return merged;
}

// Joins touching regions of one colour under the lowest of their numbers, then closes the gaps
// this leaves in the numbering.
void joinSameColorNeighbours(RegionMap& map) {
    UnionFind uf(map.colorOf.size());
    auto join = [&](std::int32_t a, std::int32_t b) {
        // The background test comes first because a negative label cannot index colorOf.
        if (a < 0 || b < 0 || a == b || map.colorOf[a] != map.colorOf[b]) return;
        a = uf.find(a), b = uf.find(b);
        if (a != b) uf.parent[std::max(a, b)] = std::min(a, b);
    };
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            if (x + 1 < map.width) join(map.at(x, y), map.at(x + 1, y));
            if (y + 1 < map.height) join(map.at(x, y), map.at(x, y + 1));
        }
    for (std::int32_t& l : map.labels)
        if (l >= 0) l = uf.find(l);
    compactRegions(map);
}

// One pass is enough: a dropped neighbour still has a different label, so the area and depth of
// the remaining regions do not change.
int dropSmallRegions(RegionMap& map, int minArea, double minThickness) {
    std::vector<char> failing = failingRegions(map, minArea, minThickness);
    int dropped = static_cast<int>(std::count(failing.begin(), failing.end(), 1));
    for (std::int32_t& l : map.labels)
        if (l >= 0 && failing[l]) l = kBackground;
    compactRegions(map);
    return dropped;
}

// Renumbers regions from 0 in the order they first appear and forgets colours without pixels.
// Labels 4, 4, 2, background, 4 become 0, 0, 1, background, 0, and colorOf keeps the old entries 4
// and 2 in that order.
void compactRegions(RegionMap& map) {
    std::vector<std::int32_t> newId(map.colorOf.size(), -1);
    std::vector<std::int32_t> colors;
    for (std::int32_t& l : map.labels) {
        if (l < 0) continue;
        if (newId[l] < 0) {
            newId[l] = static_cast<std::int32_t>(colors.size());
            colors.push_back(map.colorOf[l]);
        }
        l = newId[l];
    }
    map.colorOf = std::move(colors);
}

}  // namespace level_import
