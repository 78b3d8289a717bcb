#include "engine/ui/uv_repeat.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kEps = 1e-4f;

// Splits the span a..b (which map to texture coordinates ua..ub) at every
// integer texture coordinate. Each piece: its span, and its coordinates
// shifted into 0..1.
struct Span {
    float a, b, ua, ub;
};

void splitSpan(float a, float b, float ua, float ub, std::vector<Span>& out) {
    out.clear();
    float lo = std::min(ua, ub), hi = std::max(ua, ub);
    if (hi - lo > kMaxRepeatsPerAxis) {
        // Too many repeats to cut: keep the start and show the maximum count.
        float scale = kMaxRepeatsPerAxis / (hi - lo);
        ub = ua + (ub - ua) * scale;
        lo = std::min(ua, ub);
        hi = std::max(ua, ub);
    }
    int first = static_cast<int>(std::floor(lo + kEps));
    int last = static_cast<int>(std::ceil(hi - kEps)) - 1;
    if (last < first) last = first;
    for (int cell = first; cell <= last; ++cell) {
        float c0 = std::max(lo, static_cast<float>(cell));
        float c1 = std::min(hi, static_cast<float>(cell + 1));
        if (c1 - c0 <= kEps && first != last) continue;
        // Back to the span's own direction and position.
        float t0 = ub == ua ? 0.f : (c0 - ua) / (ub - ua);
        float t1 = ub == ua ? 1.f : (c1 - ua) / (ub - ua);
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

PVert mix(const PVert& p, const PVert& q, float t) {
    return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.u + (q.u - p.u) * t, p.v + (q.v - p.v) * t,
            p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

std::uint8_t channel(float c) { return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.f, 255.f))); }

// Keeps the part of a convex polygon where the chosen texture coordinate
// (u when onU, else v) is >= limit (keepAbove) or <= limit.
void clip(const std::vector<PVert>& in, bool onU, float limit, bool keepAbove, std::vector<PVert>& out) {
    out.clear();
    auto value = [&](const PVert& p) { return (onU ? p.u : p.v) - limit; };
    auto inside = [&](const PVert& p) { return keepAbove ? value(p) >= 0 : value(p) <= 0; };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const PVert& p = in[i];
        const PVert& q = in[(i + 1) % in.size()];
        bool pin = inside(p), qin = inside(q);
        if (pin) out.push_back(p);
        if (pin != qin) {
            float t = value(p) / (value(p) - value(q));
            out.push_back(mix(p, q, t));
        }
    }
}

int cellOf(float lo) { return static_cast<int>(std::floor(lo + kEps)); }

bool insideOneCell(float lo, float hi, int& cell) {
    cell = cellOf(lo);
    return hi <= cell + 1 + kEps;
}

}  // namespace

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
    std::vector<PVert> poly, column, piece, tmp;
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
        poly = {toP(*tri[0]), toP(*tri[1]), toP(*tri[2])};
        int lastU = static_cast<int>(std::ceil(u1 - kEps)) - 1, lastV = static_cast<int>(std::ceil(v1 - kEps)) - 1;
        for (int i = cellOf(u0); i <= std::max(cellOf(u0), lastU); ++i) {
            clip(poly, true, float(i), true, tmp);
            clip(tmp, true, float(i + 1), false, column);
            if (column.size() < 3) continue;
            for (int j = cellOf(v0); j <= std::max(cellOf(v0), lastV); ++j) {
                clip(column, false, float(j), true, tmp);
                clip(tmp, false, float(j + 1), false, piece);
                if (piece.size() < 3) continue;
                int first = emit(piece[0], i, j);
                int prev = emit(piece[1], i, j);
                for (std::size_t k = 2; k < piece.size(); ++k) {
                    int cur = emit(piece[k], i, j);
                    out.addTriangle(first, prev, cur);
                    prev = cur;
                }
            }
        }
    }
    return true;
}

}  // namespace engine
