#include "platform/sdl/grid_triangle_cut.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

// What the polygon edge from a corner to the next lies on: one of the
// triangle's edges (corner k to k + 1), or a grid line.
enum Along : signed char { kEdge0, kEdge1, kEdge2, kVertical, kHorizontal };

struct Corner {
    double x, y;
    Along next;         // the edge from this corner to the following one
    int original = -1;  // the triangle corner it is, or -1 for one a cut made
};

// A triangle clipped by at most four lines has at most seven corners.
using Polygon = std::array<Corner, 8>;

struct Line {
    bool vertical;  // x = at; otherwise y = at
    double at;
    bool keepAbove;  // keep the side of larger coordinates
};

struct Triangle {
    const Vertex* v[3];
};

bool inside(const Corner& p, const Line& l) {
    const double c = l.vertical ? p.x : p.y;
    return l.keepAbove ? c >= l.at : c <= l.at;
}

// Where the line crosses the polygon edge from p (running along `along`) to
// the next corner. On a triangle edge the point comes from that edge's ends
// in a fixed order, never from the corners cuts made on it, so every polygon
// that has this edge gets the same point; on a grid line it is exact.
Corner crossing(const Triangle& t, const Corner& p, Along along, const Line& l) {
    if (along == kVertical) return {p.x, l.at, kEdge0};
    if (along == kHorizontal) return {l.at, p.y, kEdge0};
    const Vertex* e0 = t.v[along];
    const Vertex* e1 = t.v[(along + 1) % 3];
    if (e1->x < e0->x || (e1->x == e0->x && e1->y < e0->y)) std::swap(e0, e1);
    const double x0 = e0->x, y0 = e0->y, x1 = e1->x, y1 = e1->y;
    if (l.vertical) return {l.at, y0 + (l.at - x0) / (x1 - x0) * (y1 - y0), kEdge0};
    return {x0 + (l.at - y0) / (y1 - y0) * (x1 - x0), l.at, kEdge0};
}

// One Sutherland-Hodgman step: the part of the polygon on the kept side.
int clip(const Triangle& t, const Polygon& in, int n, const Line& l, Polygon& out) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Corner& p = in[i];
        const Corner& q = in[(i + 1) % n];
        const bool pIn = inside(p, l), qIn = inside(q, l);
        if (pIn) out[m++] = p;
        if (pIn == qIn) continue;
        Corner cut = crossing(t, p, p.next, l);
        // Leaving, the outline runs along the line until it comes back in;
        // entering, it goes on along the edge it crossed.
        cut.next = pIn ? (l.vertical ? kVertical : kHorizontal) : p.next;
        out[m++] = cut;
    }
    return m;
}

std::uint8_t channel(double wa, double wb, double wc, std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(wa * a + wb * b + wc * c), 0L, 255L));
}

// Within the corners' values, as every point of the triangle is: rounding
// must not take a texture coordinate out of 0..1 (SDL refuses the whole draw).
float between(double value, float a, float b, float c) {
    return static_cast<float>(std::clamp(value, double(std::min({a, b, c})), double(std::max({a, b, c}))));
}

// The vertex at a corner: a triangle corner as it was, others interpolated.
Vertex vertexAt(const Triangle& t, const Corner& p, double area) {
    if (p.original >= 0) return *t.v[p.original];
    const Vertex &a = *t.v[0], &b = *t.v[1], &c = *t.v[2];
    const double wa = ((double(b.y) - c.y) * (p.x - c.x) + (double(c.x) - b.x) * (p.y - c.y)) / area;
    const double wb = ((double(c.y) - a.y) * (p.x - c.x) + (double(a.x) - c.x) * (p.y - c.y)) / area;
    const double wc = 1 - wa - wb;
    return {static_cast<float>(p.x),
            static_cast<float>(p.y),
            channel(wa, wb, wc, a.r, b.r, c.r),
            channel(wa, wb, wc, a.g, b.g, c.g),
            channel(wa, wb, wc, a.b, b.b, c.b),
            channel(wa, wb, wc, a.a, b.a, c.a),
            between(wa * a.u + wb * b.u + wc * c.u, a.u, b.u, c.u),
            between(wa * a.v + wb * b.v + wc * c.v, a.v, b.v, c.v)};
}

}  // namespace

void cutOnGrid(const Vertex& a, const Vertex& b, const Vertex& c, float cell, const PixelView& view,
               std::vector<Vertex>& out) {
    const Triangle t{{&a, &b, &c}};
    for (const Vertex* v : t.v)
        if (!std::isfinite(v->x) || !std::isfinite(v->y)) return;  // no pixel to draw
    const double minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    const double minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    if (maxX < view.minX || minX > view.maxX || maxY < view.minY || minY > view.maxY) return;
    // The cells that meet both the triangle and the view.
    const double size = cell;
    const double firstColumn = std::floor(std::max(minX, double(view.minX)) / size);
    const double lastColumn = std::floor(std::min(maxX, double(view.maxX)) / size);
    const double firstRow = std::floor(std::max(minY, double(view.minY)) / size);
    const double lastRow = std::floor(std::min(maxY, double(view.maxY)) / size);
    if (std::floor(minX / size) == std::floor(maxX / size) && std::floor(minY / size) == std::floor(maxY / size)) {
        out.insert(out.end(), {a, b, c});  // within one cell
        return;
    }
    const double area = (double(b.y) - c.y) * (double(a.x) - c.x) + (double(c.x) - b.x) * (double(a.y) - c.y);
    if (area == 0) return;
    Polygon whole{};
    for (int k = 0; k < 3; ++k) whole[k] = {t.v[k]->x, t.v[k]->y, static_cast<Along>(k), k};
    Polygon column{}, scratch{}, piece{};
    for (double i = firstColumn; i <= lastColumn; ++i) {
        int n = clip(t, whole, 3, {true, i * size, true}, scratch);
        n = clip(t, scratch, n, {true, (i + 1) * size, false}, column);
        if (n < 3) continue;
        for (double j = firstRow; j <= lastRow; ++j) {
            int m = clip(t, column, n, {false, j * size, true}, scratch);
            m = clip(t, scratch, m, {false, (j + 1) * size, false}, piece);
            for (int k = 1; k + 1 < m; ++k)
                out.insert(out.end(),
                           {vertexAt(t, piece[0], area), vertexAt(t, piece[k], area), vertexAt(t, piece[k + 1], area)});
        }
    }
}

}  // namespace platform
