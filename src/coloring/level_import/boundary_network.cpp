#include "coloring/level_import/boundary_network.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace level_import {
namespace {

constexpr int kDx[4] = {1, 0, -1, 0};  // right, down, left, up
constexpr int kDy[4] = {0, 1, 0, -1};
constexpr int kMaxSpan = 96;  // points of the edge-middle line one simplified segment may replace
constexpr int kCellSize = 8;

// Exact for the grid corners, edge middles and quarter points the traced
// lines use; the smoothed points are ordinary doubles.
template <class P>
double orient(P a, P b, P c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

int sign(double v) { return (v > 0) - (v < 0); }

// p lies on the closed segment ab (a != b).
template <class P>
bool onSegment(P a, P b, P p) {
    return orient(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// Whether two segments meet anywhere but at an endpoint they share.
template <class P>
bool segmentsConflict(P p1, P p2, P q1, P q2) {
    int o1 = sign(orient(p1, p2, q1)), o2 = sign(orient(p1, p2, q2));
    int o3 = sign(orient(q1, q2, p1)), o4 = sign(orient(q1, q2, p2));
    if (o1 * o2 < 0 && o3 * o4 < 0) return true;
    if (o1 == 0 && o2 == 0) {
        bool useX = std::abs(p2.x - p1.x) >= std::abs(p2.y - p1.y);
        auto c = [useX](P p) { return useX ? p.x : p.y; };
        auto lo = std::max(std::min(c(p1), c(p2)), std::min(c(q1), c(q2)));
        auto hi = std::min(std::max(c(p1), c(p2)), std::max(c(q1), c(q2)));
        return hi > lo;  // a single common point is a shared endpoint
    }
    auto strayTouch = [](P e, P a, P b) { return onSegment(a, b, e) && e != a && e != b; };
    return strayTouch(q1, p1, p2) || strayTouch(q2, p1, p2) || strayTouch(p1, q1, q2) || strayTouch(p2, q1, q2);
}

// Non-zero winding of the closed polygon pts[first..last] around q.
template <class P>
bool windingInside(const std::vector<P>& pts, int first, int last, P q) {
    int wn = 0;
    for (int k = first; k <= last; ++k) {
        P a = pts[k], b = pts[k == last ? first : k + 1];
        if (a.y <= q.y) {
            if (b.y > q.y && orient(a, b, q) > 0) ++wn;
        } else if (b.y <= q.y && orient(a, b, q) < 0) {
            --wn;
        }
    }
    return wn != 0;
}

double distanceToSegment(OutlinePoint a, OutlinePoint b, OutlinePoint p) {
    double vx = b.x - a.x, vy = b.y - a.y, wx = p.x - a.x, wy = p.y - a.y;
    double len2 = vx * vx + vy * vy;
    double t = len2 > 0 ? std::clamp((vx * wx + vy * wy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(wx - t * vx, wy - t * vy);
}

std::int64_t twiceSignedArea(const std::vector<GridPoint>& ring) {
    std::int64_t s = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        GridPoint a = ring[i], b = ring[(i + 1) % ring.size()];
        s += static_cast<std::int64_t>(a.x) * b.y - static_cast<std::int64_t>(b.x) * a.y;
    }
    return s;
}

OutlinePoint toPoint(GridPoint p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

// Expects two different points on one row or column, as consecutive traced corners are; what is
// left after three tests is up.
int direction(GridPoint from, GridPoint to) {
    if (to.x > from.x) return 0;
    if (to.y > from.y) return 1;
    if (to.x < from.x) return 2;
    return 3;
}

}  // namespace

BoundaryNetwork BoundaryNetwork::trace(const RegionMap& map) {
    BoundaryNetwork net;
    const int w = map.width, h = map.height;
    net.width_ = w;
    net.height_ = h;
    auto label = [&](int x, int y) { return (x < 0 || y < 0 || x >= w || y >= h) ? kOutside : map.at(x, y); };
    // Edge (x,y)-(x+1,y) is horizontal edge h[y*w+x]; (x,y)-(x,y+1) is vertical edge v[y*(w+1)+x].
    std::vector<char> hVisited(static_cast<std::size_t>(w) * (h + 1), 0);
    std::vector<char> vVisited(static_cast<std::size_t>(w + 1) * h, 0);
    auto edgeExists = [&](int x, int y, int d) {
        switch (d) {
            case 0: return x < w && label(x, y - 1) != label(x, y);
            case 2: return x > 0 && label(x - 1, y - 1) != label(x - 1, y);
            case 1: return y < h && label(x - 1, y) != label(x, y);
            default: return y > 0 && label(x - 1, y - 1) != label(x, y - 1);
        }
    };
    auto visited = [&](int x, int y, int d) -> char& {
        switch (d) {
            case 0: return hVisited[static_cast<std::size_t>(y) * w + x];
            case 2: return hVisited[static_cast<std::size_t>(y) * w + x - 1];
            case 1: return vVisited[static_cast<std::size_t>(y) * (w + 1) + x];
            default: return vVisited[static_cast<std::size_t>(y - 1) * (w + 1) + x];
        }
    };
    std::vector<char> node(static_cast<std::size_t>(w + 1) * (h + 1), 0);
    auto isNode = [&](int x, int y) -> char& { return node[static_cast<std::size_t>(y) * (w + 1) + x]; };
    for (int y = 0; y <= h; ++y)
        for (int x = 0; x <= w; ++x) {
            int degree = 0;
            for (int d = 0; d < 4; ++d) degree += edgeExists(x, y, d);
            bool corner = (x == 0 || x == w) && (y == 0 || y == h);
            isNode(x, y) = degree >= 3 || (corner && degree > 0);
        }

    auto walk = [&](int x, int y, int d) {
        Chain c;
        // The labels on the left and right of the first step.
        switch (d) {
            case 0: c.left = label(x, y - 1), c.right = label(x, y); break;
            case 1: c.left = label(x, y), c.right = label(x - 1, y); break;
            case 2: c.left = label(x - 1, y), c.right = label(x - 1, y - 1); break;
            default: c.left = label(x - 1, y - 1), c.right = label(x, y - 1); break;
        }
        c.traced.push_back({x, y});
        for (;;) {
            visited(x, y, d) = 1;
            x += kDx[d];
            y += kDy[d];
            if (isNode(x, y)) break;
            int next = -1;
            for (int nd = 0; nd < 4 && next < 0; ++nd)
                if (nd != (d + 2) % 4 && edgeExists(x, y, nd)) next = nd;
            if (next != d) c.traced.push_back({x, y});
            d = next;
        }
        c.traced.push_back({x, y});
        return c;
    };

    for (int y = 0; y <= h; ++y)
        for (int x = 0; x <= w; ++x) {
            if (!isNode(x, y)) continue;
            for (int d = 0; d < 4; ++d)
                if (edgeExists(x, y, d) && !visited(x, y, d)) net.chains_.push_back(walk(x, y, d));
        }
    // What is left are closed borders without a node (an island inside one
    // region): each is cut at its first corner and at the corner farthest
    // from it, so every chain has two ends. Those two ends are loose: only
    // the loop's own two halves meet there.
    std::vector<char> loose(node.size(), 0);
    for (int y = 0; y <= h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!edgeExists(x, y, 0) || visited(x, y, 0)) continue;
            isNode(x, y) = 1;
            Chain loop = walk(x, y, 0);
            std::size_t far = 1;
            auto dist2 = [&](GridPoint p) {
                return static_cast<std::int64_t>(p.x - x) * (p.x - x) + static_cast<std::int64_t>(p.y - y) * (p.y - y);
            };
            for (std::size_t k = 1; k + 1 < loop.traced.size(); ++k)
                if (dist2(loop.traced[k]) > dist2(loop.traced[far])) far = k;
            Chain second = loop;
            second.traced.assign(loop.traced.begin() + static_cast<std::ptrdiff_t>(far), loop.traced.end());
            loop.traced.resize(far + 1);
            loose[static_cast<std::size_t>(y) * (w + 1) + x] = 1;
            loose[static_cast<std::size_t>(second.traced.front().y) * (w + 1) + second.traced.front().x] = 1;
            net.chains_.push_back(std::move(loop));
            net.chains_.push_back(std::move(second));
        }
    net.buildBases(loose);
    net.rings_.assign(map.colorOf.size(), {});
    net.buildRings();
    return net;
}

void BoundaryNetwork::buildRings() {
    // Every chain is used once by the region on its left (forwards) and once
    // by the region on its right (backwards), so that the region is always
    // on the left of its rings.
    struct Use {
        std::int32_t region;
        GridPoint start;
        ChainUse use;
    };
    std::vector<Use> uses;
    for (std::size_t i = 0; i < chains_.size(); ++i) {
        const Chain& c = chains_[i];
        if (c.left >= 0) uses.push_back({c.left, c.traced.front(), {static_cast<std::int32_t>(i), false}});
        if (c.right >= 0) uses.push_back({c.right, c.traced.back(), {static_cast<std::int32_t>(i), true}});
    }
    // Sorting by region puts a region's uses side by side, and sorting by start within them lets
    // lower_bound find the chains that leave a given point.
    auto key = [](const Use& u) { return std::tuple(u.region, u.start.y, u.start.x); };
    std::sort(uses.begin(), uses.end(), [&](const Use& a, const Use& b) { return key(a) < key(b); });
    std::vector<char> used(uses.size(), 0);

    auto endOf = [&](ChainUse u) {
        const auto& t = chains_[u.chain].traced;
        return u.reversed ? t.front() : t.back();
    };
    auto firstStep = [&](ChainUse u) {
        const auto& t = chains_[u.chain].traced;
        return u.reversed ? direction(t[t.size() - 1], t[t.size() - 2]) : direction(t[0], t[1]);
    };
    auto lastStep = [&](ChainUse u) {
        const auto& t = chains_[u.chain].traced;
        return u.reversed ? direction(t[1], t[0]) : direction(t[t.size() - 2], t[t.size() - 1]);
    };

    for (std::size_t begin = 0; begin < uses.size();) {
        std::size_t end = begin;
        while (end < uses.size() && uses[end].region == uses[begin].region) ++end;
        const std::int32_t region = uses[begin].region;
        std::vector<Ring> rings;
        // Each pass starts a ring at a chain not used yet and follows it until it closes. Later
        // passes pick up the region's holes and its other outer borders.
        for (std::size_t first = begin; first < end; ++first) {
            if (used[first]) continue;
            used[first] = 1;
            Ring ring{uses[first].use};
            std::size_t current = first;
            for (;;) {
                GridPoint at = endOf(uses[current].use);
                int in = lastStep(uses[current].use);
                // Where the region touches itself at a corner, turn towards
                // the pixel being walked around (left first): pixels that
                // meet only at a corner are not connected.
                std::size_t best = end;
                int bestRank = 4;
                auto lo = std::lower_bound(uses.begin() + begin, uses.begin() + end, at, [](const Use& u, GridPoint p) {
                    return std::tuple(u.start.y, u.start.x) < std::tuple(p.y, p.x);
                });
                for (auto it = lo; it != uses.begin() + end && it->start == at; ++it) {
                    auto k = static_cast<std::size_t>(it - uses.begin());
                    // The first use stays a candidate although it is marked, because choosing it
                    // again is how the ring closes.
                    if (used[k] && k != first) continue;
                    int out = firstStep(it->use);
                    // Rank 0 is left, 1 straight on, 2 right and 3 back. Arriving rightwards (in =
                    // 0) where one chain leaves up (3) and one down (1), up ranks 0 and down 2, so
                    // up is taken.
                    int rank = out == (in + 3) % 4 ? 0 : out == in ? 1 : out == (in + 1) % 4 ? 2 : 3;
                    if (rank < bestRank) {
                        bestRank = rank;
                        best = k;
                    }
                }
                if (best == end || best == first) break;
                used[best] = 1;
                ring.push_back(uses[best].use);
                current = best;
            }
            rings.push_back(std::move(ring));
        }
        rings_[region] = std::move(rings);
        begin = end;
    }
}

void BoundaryNetwork::buildBases(const std::vector<char>& looseNode) {
    auto unit = [](GridPoint a, GridPoint b) {
        return OutlinePoint{static_cast<double>((b.x > a.x) - (b.x < a.x)),
                            static_cast<double>((b.y > a.y) - (b.y < a.y))};
    };
    // A loose end moves to the middle of the corner cut between the halves'
    // edge middles next to it, so the loop has no corner left there.
    std::unordered_map<std::size_t, std::pair<OutlinePoint, OutlinePoint>> looseEnds;  // node: (in, out)
    auto nodeIndex = [&](GridPoint p) { return static_cast<std::size_t>(p.y) * (width_ + 1) + p.x; };
    for (const Chain& c : chains_) {
        const auto& t = c.traced;
        if (looseNode[nodeIndex(t.front())]) looseEnds[nodeIndex(t.front())].second = unit(t[0], t[1]);
        if (looseNode[nodeIndex(t.back())]) looseEnds[nodeIndex(t.back())].first = unit(t[t.size() - 2], t.back());
    }
    auto end = [&](GridPoint p) {
        OutlinePoint q = toPoint(p);
        auto it = looseEnds.find(nodeIndex(p));
        if (looseNode[nodeIndex(p)] && it != looseEnds.end()) {
            q.x += 0.25 * (it->second.second.x - it->second.first.x);
            q.y += 0.25 * (it->second.second.y - it->second.first.y);
        }
        return q;
    };
    for (Chain& c : chains_) {
        const auto& t = c.traced;
        c.base.clear();
        c.cornerAfter.clear();
        if (c.onFrame()) {
            for (GridPoint p : t) c.base.push_back(toPoint(p));
        } else {
            // The first and last edge middle of every straight run: the
            // middles between them lie on the line joining these two.
            c.base.push_back(end(t.front()));
            for (std::size_t k = 0; k + 1 < t.size(); ++k) {
                OutlinePoint a = toPoint(t[k]), b = toPoint(t[k + 1]), d = unit(t[k], t[k + 1]);
                c.base.push_back({a.x + 0.5 * d.x, a.y + 0.5 * d.y});
                if (std::abs(t[k + 1].x - t[k].x) + std::abs(t[k + 1].y - t[k].y) > 1)
                    c.base.push_back({b.x - 0.5 * d.x, b.y - 0.5 * d.y});
                if (k + 2 < t.size()) {
                    c.cornerAfter.resize(c.base.size(), -1);
                    c.cornerAfter.back() = static_cast<std::int32_t>(k + 1);
                }
            }
            c.base.push_back(end(t.back()));
        }
        c.cornerAfter.resize(c.base.size(), -1);
        c.points = c.base;
    }
}

template <class P>
std::vector<P> BoundaryNetwork::ringPoints(const Ring& ring, std::vector<P> Chain::*line) const {
    std::vector<P> out;
    for (const ChainUse& u : ring) {
        const auto& p = chains_[u.chain].*line;
        if (u.reversed) out.insert(out.end(), p.rbegin(), p.rend() - 1);
        else out.insert(out.end(), p.begin(), p.end() - 1);
    }
    return out;
}

RegionOutline BoundaryNetwork::outline(std::int32_t region) const {
    RegionOutline result;
    if (region < 0 || static_cast<std::size_t>(region) >= rings_.size()) return result;
    // In these y-down coordinates a ring with the region on its left runs
    // with negative area around the outside and positive area around a hole.
    std::vector<std::vector<GridPoint>> tracedShells;
    std::vector<std::pair<std::vector<GridPoint>, std::vector<OutlinePoint>>> holes;  // (traced, current)
    for (const Ring& ring : rings_[region]) {
        std::vector<GridPoint> traced = ringPoints(ring, &Chain::traced);
        if (traced.size() < 3) continue;
        if (twiceSignedArea(traced) < 0) {
            tracedShells.push_back(traced);
            result.polygons.push_back({ringPoints(ring, &Chain::points), {}});
        } else {
            holes.push_back({std::move(traced), ringPoints(ring, &Chain::points)});
        }
    }
    if (result.polygons.empty()) return result;
    for (auto& [traced, current] : holes) {
        std::size_t owner = 0;
        if (result.polygons.size() > 1) {
            // The middle of the hole's first edge, in doubled coordinates so it stays on the grid.
            GridPoint probe{traced[0].x + traced[1].x, traced[0].y + traced[1].y};
            for (std::size_t s = 0; s < tracedShells.size(); ++s) {
                std::vector<GridPoint> doubled;
                for (GridPoint p : tracedShells[s]) doubled.push_back({p.x * 2, p.y * 2});
                if (windingInside(doubled, 0, static_cast<int>(doubled.size()) - 1, probe)) {
                    owner = s;
                    break;
                }
            }
        }
        result.polygons[owner].holes.push_back(std::move(current));
    }
    return result;
}

// A point where chains meet is counted once for each of them.
std::size_t BoundaryNetwork::pointCount() const {
    std::size_t n = 0;
    for (const Chain& c : chains_) n += c.points.size();
    return n;
}

namespace {

struct SegmentRef {
    std::int32_t chain, a, b;
};

// Segments of the network by the cells of a coarse grid they cross.
class SegmentGrid {
public:
    SegmentGrid(int width, int height) : cellsX_(width / kCellSize + 1), cellsY_(height / kCellSize + 1) {
        cells_.resize(static_cast<std::size_t>(cellsX_) * cellsY_);
    }
    // Calls f(cell) for every cell the box touches until f returns false.
    template <class F>
    bool forCells(double minX, double minY, double maxX, double maxY, F&& f) {
        int x0 = std::max(0, static_cast<int>(std::floor(minX)) / kCellSize);
        int y0 = std::max(0, static_cast<int>(std::floor(minY)) / kCellSize);
        int x1 = std::min(cellsX_ - 1, static_cast<int>(std::floor(maxX)) / kCellSize);
        int y1 = std::min(cellsY_ - 1, static_cast<int>(std::floor(maxY)) / kCellSize);
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx)
                if (!f(cells_[static_cast<std::size_t>(cy) * cellsX_ + cx])) return false;
        return true;
    }
    void insert(SegmentRef s, OutlinePoint p, OutlinePoint q) {
        forCells(std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y),
                 [&](std::vector<SegmentRef>& cell) {
                     cell.push_back(s);
                     return true;
                 });
    }

private:
    int cellsX_, cellsY_;
    std::vector<std::vector<SegmentRef>> cells_;
};

}  // namespace

void BoundaryNetwork::simplify(double tolerance) {
    SegmentGrid grid(width_, height_);
    std::vector<std::vector<char>> kept(chains_.size());
    std::vector<std::vector<std::int32_t>> next(chains_.size());
    auto insert = [&](std::int32_t c, std::int32_t a, std::int32_t b) {
        grid.insert({c, a, b}, chains_[c].base[a], chains_[c].base[b]);
    };
    for (std::size_t c = 0; c < chains_.size(); ++c) {
        auto n = static_cast<std::int32_t>(chains_[c].base.size());
        kept[c].assign(n, 1);
        next[c].resize(n);
        for (std::int32_t k = 0; k < n; ++k) next[c][k] = k + 1;
        for (std::int32_t k = 0; k + 1 < n; ++k) insert(static_cast<std::int32_t>(c), k, k + 1);
    }
    auto live = [&](const SegmentRef& s) { return kept[s.chain][s.a] && next[s.chain][s.a] == s.b; };

    // A shortcut i..j of chain c is safe when nothing else of the network lies
    // in the area between it and the points it skips, and nothing crosses it.
    auto safe = [&](std::int32_t c, std::int32_t i, std::int32_t j) {
        const auto& t = chains_[c].base;
        OutlinePoint s0 = t[i], s1 = t[j];
        double minX = s0.x, maxX = s0.x, minY = s0.y, maxY = s0.y;
        for (std::int32_t k = i; k <= j; ++k) {
            minX = std::min(minX, t[k].x), maxX = std::max(maxX, t[k].x);
            minY = std::min(minY, t[k].y), maxY = std::max(maxY, t[k].y);
        }
        auto pointClear = [&](OutlinePoint q) {
            if (q == s0 || q == s1) return true;
            if (q.x < minX || q.x > maxX || q.y < minY || q.y > maxY) return true;
            return !onSegment(s0, s1, q) && !windingInside(t, i, j, q);
        };
        return grid.forCells(minX, minY, maxX, maxY, [&](const std::vector<SegmentRef>& cell) {
            for (const SegmentRef& s : cell) {
                if (!live(s) || (s.chain == c && s.a >= i && s.b <= j)) continue;
                OutlinePoint a = chains_[s.chain].base[s.a], b = chains_[s.chain].base[s.b];
                if (!pointClear(a) || !pointClear(b) || segmentsConflict(s0, s1, a, b)) return false;
            }
            return true;
        });
    };

    for (std::size_t ci = 0; ci < chains_.size(); ++ci) {
        auto c = static_cast<std::int32_t>(ci);
        const auto& t = chains_[c].base;
        const auto& corner = chains_[c].cornerAfter;
        const auto& traced = chains_[c].traced;
        auto n = static_cast<std::int32_t>(t.size());
        for (std::int32_t i = 0; i < n - 1;) {
            std::int32_t jmax = i + 1;
            for (std::int32_t j = i + 2; j < n && j <= i + kMaxSpan; ++j) {
                if (t[j] == t[i]) break;
                // Within reach of the skipped edge middles and of the pixel
                // corners between them.
                bool within = true;
                for (std::int32_t k = i; k < j && within; ++k)
                    within = (k == i || distanceToSegment(t[i], t[j], t[k]) <= tolerance) &&
                             (corner[k] < 0 || distanceToSegment(t[i], t[j], toPoint(traced[corner[k]])) <= tolerance);
                if (!within) break;
                jmax = j;
            }
            std::int32_t j = jmax;
            while (j > i + 1 && !safe(c, i, j)) --j;
            if (j > i + 1) {
                next[c][i] = j;
                for (std::int32_t k = i + 1; k < j; ++k) kept[c][k] = 0;
                insert(c, i, j);
            }
            i = j;
        }
        std::vector<OutlinePoint> points;
        for (std::int32_t k = 0; k < n; ++k)
            if (kept[c][k]) points.push_back(t[k]);
        chains_[c].points = std::move(points);
    }
}

void BoundaryNetwork::smooth(int passes) {
    const double cosSharp = std::cos(kCornerTurn * M_PI / 180);
    for (int pass = 0; pass < passes; ++pass) {
        // Segment `a` of chain c is points[a]..points[a + 1] of the chain's
        // version `b`; a chain's segments of an older version are gone.
        SegmentGrid grid(width_, height_);
        std::vector<std::int32_t> version(chains_.size(), 0);
        auto insertChain = [&](std::int32_t c) {
            const auto& p = chains_[c].points;
            for (std::size_t k = 0; k + 1 < p.size(); ++k)
                grid.insert({c, static_cast<std::int32_t>(k), version[c]}, p[k], p[k + 1]);
        };
        for (std::size_t c = 0; c < chains_.size(); ++c) insertChain(static_cast<std::int32_t>(c));
        bool changed = false;
        for (std::size_t ci = 0; ci < chains_.size(); ++ci) {
            auto c = static_cast<std::int32_t>(ci);
            Chain& chain = chains_[c];
            const auto& p = chain.points;
            const auto n = static_cast<std::int32_t>(p.size());
            if (chain.onFrame() || n < 3) continue;
            // A point where the line turns sharply is a corner the curve
            // does not run through; the chain's ends are nodes.
            auto corner = [&](std::int32_t k) {
                if (k <= 0 || k >= n - 1) return true;
                double ax = p[k].x - p[k - 1].x, ay = p[k].y - p[k - 1].y, bx = p[k + 1].x - p[k].x,
                       by = p[k + 1].y - p[k].y;
                double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
                return la > 0 && lb > 0 && (ax * bx + ay * by) / (la * lb) < cosSharp;
            };
            auto mix = [](std::initializer_list<std::pair<double, OutlinePoint>> terms) {
                OutlinePoint q;
                for (auto [w, pt] : terms) q.x += w * pt.x, q.y += w * pt.y;
                return q;
            };
            std::vector<OutlinePoint> out{p.front()};
            OutlinePoint lastInserted{};
            bool lastWasInserted = false, any = false;
            for (std::int32_t k = 0; k + 1 < n; ++k) {
                const OutlinePoint a = p[k], b = p[k + 1];
                const OutlinePoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
                const bool before = !corner(k), after = !corner(k + 1);
                // The curve through the neighbouring points, at the middle of
                // this segment: four points where both neighbours count, three
                // next to a corner or node, none between two corners.
                OutlinePoint q = mid;
                if (before && after) q = mix({{-1. / 16, p[k - 1]}, {9. / 16, a}, {9. / 16, b}, {-1. / 16, p[k + 2]}});
                else if (before) q = mix({{-1. / 8, p[k - 1]}, {6. / 8, a}, {3. / 8, b}});
                else if (after) q = mix({{3. / 8, a}, {6. / 8, b}, {-1. / 8, p[k + 2]}});
                double shift = std::hypot(q.x - mid.x, q.y - mid.y);
                bool insert = shift >= kMinShift && std::hypot(b.x - a.x, b.y - a.y) >= kMinSegment;
                if (insert && shift > kMaxShift) {
                    q.x = mid.x + (q.x - mid.x) * kMaxShift / shift;
                    q.y = mid.y + (q.y - mid.y) * kMaxShift / shift;
                }
                // The new point sweeps the triangle a q b: nothing of the
                // network may lie in it or cross its new sides, nor the new
                // sides of the segment before.
                if (insert) {
                    const std::vector<OutlinePoint> tri{a, q, b};
                    // A point of the network clear of the new sides and the
                    // triangle; the segment's own ends (nodes shared with
                    // other chains) are where it is meant to be.
                    auto pointClear = [&](OutlinePoint e) {
                        return e == a || e == b ||
                               (!onSegment(a, q, e) && !onSegment(q, b, e) && !windingInside(tri, 0, 2, e));
                    };
                    auto freeOf = [&](OutlinePoint s0, OutlinePoint s1) {
                        return !segmentsConflict(a, q, s0, s1) && !segmentsConflict(q, b, s0, s1) && pointClear(s0) &&
                               pointClear(s1);
                    };
                    insert = grid.forCells(std::min({a.x, q.x, b.x}), std::min({a.y, q.y, b.y}),
                                           std::max({a.x, q.x, b.x}), std::max({a.y, q.y, b.y}),
                                           [&](const std::vector<SegmentRef>& cell) {
                                               for (const SegmentRef& s : cell) {
                                                   if (s.b != version[s.chain]) continue;
                                                   if (s.chain == c && s.a >= k - 1 && s.a <= k + 1) continue;
                                                   const auto& sp = chains_[s.chain].points;
                                                   if (!freeOf(sp[s.a], sp[s.a + 1])) return false;
                                               }
                                               return true;
                                           });
                    // The neighbouring segments of this chain share an end
                    // with it: only a real crossing counts.
                    auto crosses = [&](OutlinePoint s0, OutlinePoint s1) {
                        return segmentsConflict(a, q, s0, s1) || segmentsConflict(q, b, s0, s1) ||
                               windingInside(tri, 0, 2, s0 == a || s0 == b ? s1 : s0);
                    };
                    if (insert && k > 0) {
                        if (lastWasInserted) insert = !crosses(p[k - 1], lastInserted) && !crosses(lastInserted, a);
                        else insert = !crosses(p[k - 1], a);
                    }
                    if (insert && k + 2 < n) insert = !crosses(b, p[k + 2]);
                }
                if (insert) {
                    out.push_back(q);
                    any = true;
                }
                out.push_back(b);
                lastWasInserted = insert;
                lastInserted = q;
            }
            if (!any) continue;
            chain.points = std::move(out);
            ++version[c];
            insertChain(c);
            changed = true;
        }
        if (!changed) break;
    }
}

}  // namespace level_import
