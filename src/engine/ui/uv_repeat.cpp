#include "engine/ui/uv_repeat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace engine {
namespace {

// Tolerance in texture units: a coordinate of 1.00005 still belongs to cell 0 instead of opening a
// sliver of cell 1.
constexpr float kEps = 1e-4f;

// Splits the span a..b (which map to texture coordinates ua..ub) at every
// integer texture coordinate. Each piece: its span, and its coordinates
// shifted into 0..1.
struct Span {
    float a, b, ua, ub;
};

// Span 0..300 with coordinates 0..3 gives cells 0, 1 and 2; cell 1 has t from 1/3 to 2/3, so it
// covers 100..200 with coordinates 0..1.
void splitSpan(float a, float b, float ua, float ub, std::vector<Span>& out) {
    out.clear();
    float lo = std::min(ua, ub), hi = std::max(ua, ub);
    if (hi - lo > kMaxRepeatsPerAxis) {
        // Too many repeats to cut: keep the start and show the maximum count.
        float scale = kMaxRepeatsPerAxis / (hi - lo);
        // Only the far end moves: 0..128 is scaled by 0.5 to 0..64, and the positions a..b stay,
        // so each repeat is drawn larger.
        ub = ua + (ub - ua) * scale;
        lo = std::min(ua, ub);
        hi = std::max(ua, ub);
    }
    int first = static_cast<int>(std::floor(lo + kEps));
    int last = static_cast<int>(std::ceil(hi - kEps)) - 1;
    // A constant coordinate of exactly 2 gives first 2 but last 1; this keeps one cell, and the
    // first != last test below lets its zero-width piece through.
    if (last < first) last = first;
    for (int cell = first; cell <= last; ++cell) {
        float c0 = std::max(lo, static_cast<float>(cell));
        float c1 = std::min(hi, static_cast<float>(cell + 1));
        if (c1 - c0 <= kEps && first != last) continue;
        // Back to the span's own direction and position.
        float t0 = ub == ua ? 0.f : (c0 - ua) / (ub - ua);
        float t1 = ub == ua ? 1.f : (c1 - ua) / (ub - ua);
        // For a mirrored span, 1..0, t0 is 1 and t1 is 0. Swapping both pairs keeps positions
        // running from a to b while the coordinates run downwards.
        if (t0 > t1) std::swap(t0, t1), std::swap(c0, c1);
        out.push_back({a + (b - a) * t0, a + (b - a) * t1, c0 - cell, c1 - cell});
    }
}

// A polygon vertex with every attribute as floats, for clipping.
struct PVert {
    float x, y, u, v, r, g, b, a;
};

PVert toP(const UiVertex& v) {
    return {v.position.x,     v.position.y,     v.uv.x,           v.uv.y,
            float(v.color.r), float(v.color.g), float(v.color.b), float(v.color.a)};
}

std::uint8_t channel(float c) { return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.f, 255.f))); }

// What the outline from a piece's corner to the next one lies on: one of the
// triangle's edges (corner k to k + 1), or a repeat line (u or v = `at`).
enum Along : signed char { kEdge0, kEdge1, kEdge2, kLineU, kLineV };

struct Corner {
    PVert p;
    Along next;
    float at = 0;  // the line's value when `next` is a repeat line
};

// The triangle and its map from texture coordinates back to the rest.
struct Triangle {
    PVert v[3];
    double uvArea;  // twice the signed area in uv; 0 when the uvs lie on a line
};

// The point of a triangle edge at texture coordinate `limit`. It comes from
// the edge's two ends taken in a fixed order, so a neighbour that shares the
// edge, and the piece on the line's other side, get the same point bit for
// bit: a renderer that rounds corners to whole pixels then leaves no crack.
PVert onEdge(const PVert& p, const PVert& q, bool onU, float limit) {
    const bool swap = std::tie(q.x, q.y, q.u, q.v) < std::tie(p.x, p.y, p.u, p.v);
    const PVert& e0 = swap ? q : p;
    const PVert& e1 = swap ? p : q;
    const double c0 = onU ? e0.u : e0.v, c1 = onU ? e1.u : e1.v;
    const double t = (limit - c0) / (c1 - c0);
    auto at = [t](float a, float b) { return static_cast<float>(a + (double(b) - a) * t); };
    PVert m{at(e0.x, e1.x), at(e0.y, e1.y), at(e0.u, e1.u), at(e0.v, e1.v),
            at(e0.r, e1.r), at(e0.g, e1.g), at(e0.b, e1.b), at(e0.a, e1.a)};
    (onU ? m.u : m.v) = limit;
    return m;
}

// The point inside the triangle where a u line meets a v line, from the
// triangle alone, so each piece that has this corner gets the same one.
PVert atUv(const Triangle& t, float u, float v) {
    const PVert &a = t.v[0], &b = t.v[1], &c = t.v[2];
    const double wa = ((double(b.v) - c.v) * (u - c.u) + (double(c.u) - b.u) * (v - c.v)) / t.uvArea;
    const double wb = ((double(c.v) - a.v) * (u - c.u) + (double(a.u) - c.u) * (v - c.v)) / t.uvArea;
    const double wc = 1 - wa - wb;
    auto mix = [&](float PVert::*f) { return static_cast<float>(wa * a.*f + wb * b.*f + wc * c.*f); };
    return {mix(&PVert::x), mix(&PVert::y), u, v, mix(&PVert::r), mix(&PVert::g), mix(&PVert::b), mix(&PVert::a)};
}

// Where the line crosses the piece's outline from `p` to `q`.
PVert crossing(const Triangle& t, const Corner& p, const Corner& q, bool onU, float limit) {
    if (p.next <= kEdge2) return onEdge(t.v[p.next], t.v[(p.next + 1) % 3], onU, limit);
    if (t.uvArea != 0) return onU ? atUv(t, limit, p.at) : atUv(t, p.at, limit);
    return onEdge(p.p, q.p, onU, limit);  // a line of uvs: no inside to place it by
}

// Keeps the part of a convex piece where the chosen texture coordinate
// (u when onU, else v) is >= limit (keepAbove) or <= limit.
void clip(const Triangle& t, const std::vector<Corner>& in, bool onU, float limit, bool keepAbove,
          std::vector<Corner>& out) {
    out.clear();
    auto inside = [&](const Corner& c) {
        const float value = onU ? c.p.u : c.p.v;
        return keepAbove ? value >= limit : value <= limit;
    };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Corner& p = in[i];
        const Corner& q = in[(i + 1) % in.size()];
        const bool pin = inside(p), qin = inside(q);
        if (pin) out.push_back(p);
        if (pin == qin) continue;
        // Leaving, the outline runs along the line until it comes back in;
        // entering, it goes on along what it crossed.
        if (pin) out.push_back({crossing(t, p, q, onU, limit), onU ? kLineU : kLineV, limit});
        else out.push_back({crossing(t, p, q, onU, limit), p.next, p.at});
    }
}

int cellOf(float lo) { return static_cast<int>(std::floor(lo + kEps)); }

bool insideOneCell(float lo, float hi, int& cell) {
    cell = cellOf(lo);
    return hi <= cell + 1 + kEps;
}

}  // namespace

// Appends to `out` without clearing it, one row of tiles after another.
void tileQuad(const Rect& position, const Rect& uv, std::vector<UvTile>& out) {
    std::vector<Span> xs, ys;
    splitSpan(position.x, position.x + position.width, uv.x, uv.x + uv.width, xs);
    splitSpan(position.y, position.y + position.height, uv.y, uv.y + uv.height, ys);
    for (auto& sy : ys)
        for (auto& sx : xs)
            out.push_back({{sx.a, sy.a, sx.b - sx.a, sy.b - sy.a}, {sx.ua, sy.ua, sx.ub - sx.ua, sy.ub - sy.ua}});
}

bool wrapRepeat(const UiMesh& in, UiMesh& out) {
    bool inRange = true;
    for (auto& v : in.vertices)
        if (v.uv.x < -kEps || v.uv.x > 1 + kEps || v.uv.y < -kEps || v.uv.y > 1 + kEps) {
            inRange = false;
            break;
        }
    if (inRange) return false;

    out.clear();
    out.vertices.reserve(in.vertices.size());
    out.indices.reserve(in.indices.size());
    auto emit = [&](const PVert& p, int cu, int cv) {
        return out.addVertex({p.x, p.y}, {channel(p.r), channel(p.g), channel(p.b), channel(p.a)},
                             {std::clamp(p.u - cu, 0.f, 1.f), std::clamp(p.v - cv, 0.f, 1.f)});
    };
    std::vector<Corner> whole, column, piece, tmp;
    for (std::size_t t = 0; t + 2 < in.indices.size(); t += 3) {
        std::array<const UiVertex*, 3> tri{&in.vertices[in.indices[t]], &in.vertices[in.indices[t + 1]],
                                           &in.vertices[in.indices[t + 2]]};
        float u0 = std::min({tri[0]->uv.x, tri[1]->uv.x, tri[2]->uv.x});
        float u1 = std::max({tri[0]->uv.x, tri[1]->uv.x, tri[2]->uv.x});
        float v0 = std::min({tri[0]->uv.y, tri[1]->uv.y, tri[2]->uv.y});
        float v1 = std::max({tri[0]->uv.y, tri[1]->uv.y, tri[2]->uv.y});
        int cu, cv;
        if (insideOneCell(u0, u1, cu) && insideOneCell(v0, v1, cv)) {
            // The common case: the whole triangle moves into one cell.
            int a = emit(toP(*tri[0]), cu, cv), b = emit(toP(*tri[1]), cu, cv), c = emit(toP(*tri[2]), cu, cv);
            out.addTriangle(a, b, c);
            continue;
        }
        if (u1 - u0 > kMaxRepeatsPerAxis || v1 - v0 > kMaxRepeatsPerAxis) continue;  // degenerate input
        Triangle tr{{toP(*tri[0]), toP(*tri[1]), toP(*tri[2])}, 0};
        const PVert &a = tr.v[0], &b = tr.v[1], &c = tr.v[2];
        tr.uvArea = (double(b.v) - c.v) * (double(a.u) - c.u) + (double(c.u) - b.u) * (double(a.v) - c.v);
        whole = {{a, kEdge0}, {b, kEdge1}, {c, kEdge2}};
        int lastU = static_cast<int>(std::ceil(u1 - kEps)) - 1, lastV = static_cast<int>(std::ceil(v1 - kEps)) - 1;
        for (int i = cellOf(u0); i <= std::max(cellOf(u0), lastU); ++i) {
            clip(tr, whole, true, float(i), true, tmp);
            clip(tr, tmp, true, float(i + 1), false, column);
            if (column.size() < 3) continue;
            for (int j = cellOf(v0); j <= std::max(cellOf(v0), lastV); ++j) {
                clip(tr, column, false, float(j), true, tmp);
                clip(tr, tmp, false, float(j + 1), false, piece);
                if (piece.size() < 3) continue;
                int first = emit(piece[0].p, i, j);
                int prev = emit(piece[1].p, i, j);
                for (std::size_t k = 2; k < piece.size(); ++k) {
                    int cur = emit(piece[k].p, i, j);
                    out.addTriangle(first, prev, cur);
                    prev = cur;
                }
            }
        }
    }
    return true;
}

}  // namespace engine
