/*
 * Builds a window of irregular cells and paints each as one coloured region. Jittered grid points
 * are evened out, each point's cell is cut from the window square, and the cell's edges are then
 * bent by a shared displacement field. A motif maps each cell's centre to a zone, and the zone
 * picks the colour. Everything random comes from one generator, so adding or reordering draws
 * changes the pictures that existing seeds give.
 */
#include "picture_painters.h"

#include <algorithm>

#include "art_kit.h"

namespace gen_coloring {

namespace {

using Polygon = std::vector<Pt>;

// Keeps the part of `poly` nearer to `site` than to `other`.
Polygon clipToSite(const Polygon& poly, Pt site, Pt other) {
    // The border between the two sites is their perpendicular bisector: `side` is negative towards
    // `site`, zero on the line and positive towards `other`. Identical sites give zero everywhere,
    // so nothing is cut.
    const Pt mid = lerp(site, other, 0.5);
    const double nx = other.x - site.x, ny = other.y - site.y;
    auto side = [&](Pt q) { return (q.x - mid.x) * nx + (q.y - mid.y) * ny; };  // <= 0 keeps
    Polygon out;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Pt a = poly[i], b = poly[(i + 1) % poly.size()];
        const double sa = side(a), sb = side(b);
        if (sa <= 0) out.push_back(a);
        // Adds the crossing point where an edge changes sides: sa = -2 and sb = 6 cut at -2 / -8 =
        // 0.25 of the way from a to b. A corner exactly on the line was already kept above, so it
        // adds no second point.
        if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0)) out.push_back(lerp(a, b, sa / (sa - sb)));
    }
    return out;
}

// Starts from the whole frame and trims it against every other site; what survives is nearer to
// site i than to the rest.
Polygon voronoiCell(const std::vector<Pt>& sites, size_t i, const Polygon& frame) {
    Polygon cell = frame;
    for (size_t j = 0; j < sites.size() && !cell.empty(); ++j) {
        if (j != i) cell = clipToSite(cell, sites[i], sites[j]);
    }
    return cell;
}

// Area-weighted centre by the shoelace sum. `a` is twice the signed area, hence the division by
// 3a, and the winding direction cancels out. For the unit square a = 2 and x = 3, giving 3 / 6 =
// 0.5. A polygon with almost no area falls back to its first corner.
Pt centroid(const Polygon& poly) {
    double a = 0, x = 0, y = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Pt p = poly[i], q = poly[(i + 1) % poly.size()];
        const double cross = p.x * q.y - q.x * p.y;
        a += cross;
        x += (p.x + q.x) * cross;
        y += (p.y + q.y) * cross;
    }
    if (std::abs(a) < 1e-9) return poly.empty() ? Pt{} : poly[0];
    return {x / (3 * a), y / (3 * a)};
}

// The cell count is rounded up to a full square grid: 56 becomes 8 x 8 = 64 sites, while 324 is
// exactly 18 x 18.
struct GlassStyle {
    int cells;
    double lead;  // line width, fraction of the side
};

void paintWith(LayerPainter& p, uint64_t seed, const GlassStyle& style) {
    cairo_t* cr = p.cr();
    const double S = p.width();
    Rng rng(seed, style.cells);
    p.setLineWidth(S * style.lead);
    const double border = S * 0.05;
    const Polygon window = {{border, border}, {S - border, border}, {S - border, S - border}, {border, S - border}};

    // Evenly spread sites: a jittered grid, then two relaxation steps.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(style.cells))));
    const double cellSize = (S - 2 * border) / side;
    std::vector<Pt> sites;
    for (int gy = 0; gy < side; ++gy) {
        for (int gx = 0; gx < side; ++gx) {
            sites.push_back({border + (gx + rng.uniform(0.15, 0.85)) * cellSize,
                             border + (gy + rng.uniform(0.15, 0.85)) * cellSize});
        }
    }
    std::vector<Polygon> cells(sites.size());
    // The first two passes move each site to the centre of its cell; the third only recomputes the
    // cells, so they match the final sites.
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t i = 0; i < sites.size(); ++i) cells[i] = voronoiCell(sites, i, window);
        if (pass < 2) {
            for (size_t i = 0; i < sites.size(); ++i) sites[i] = centroid(cells[i]);
        }
    }

    // Lead lines curve with a smooth field that fades out at the frame, so
    // neighbouring cells bend their shared edge the same way.
    const double amp = S * 0.012, fx = 2 * kPi / (S * rng.uniform(0.22, 0.32)),
                 fy = 2 * kPi / (S * rng.uniform(0.22, 0.32));
    const double ph1 = rng.uniform(0, 2 * kPi), ph2 = rng.uniform(0, 2 * kPi);
    auto warp = [&](Pt q) {
        const double edge = std::min({q.x - border, S - border - q.x, q.y - border, S - border - q.y});
        // Full strength from 6% of the side inwards and zero on the frame, which keeps the
        // window's outer edge straight.
        const double fade = std::clamp(edge / (S * 0.06), 0.0, 1.0);
        return Pt{q.x + fade * amp * std::sin(q.y * fy + ph1), q.y + fade * amp * std::sin(q.x * fx + ph2)};
    };

    static const std::vector<Rgb> jewels = {hex(0x1d4e89), hex(0x00b2ca), hex(0x7dcfb6), hex(0xfbd1a2), hex(0xf79256),
                                            hex(0xc8553d), hex(0x8e6bbf), hex(0xf4d35e), hex(0x5aa469), hex(0xe56b9f)};
    const int motif = rng.range(0, 2);
    const size_t shift = static_cast<size_t>(rng.range(0, 9));
    auto jewel = [&](size_t i) { return jewels[(i + shift) % jewels.size()]; };
    const Pt mid{S / 2, S / 2};
    auto zone = [&](Pt q) -> int {
        const double dx = (q.x - mid.x) / S, dy = (q.y - mid.y) / S, r = std::hypot(dx, dy);
        switch (motif) {
            case 0: return std::min(4, static_cast<int>(r / 0.11));  // sun rings
            case 1: {                                                // flower
                // Six petals whose radius swings between 0.12 and 0.3 of the side, so it stays
                // outside the 0.08 centre tested first.
                const double petal = 0.3 * (0.7 + 0.3 * std::cos(6 * std::atan2(dy, dx)));
                return r < 0.08 ? 0 : r < petal ? 1 : r < petal + 0.08 ? 2 : 3;
            }
            default: return static_cast<int>(std::floor((dy + 0.5 + 0.06 * std::sin(dx * 12)) * 5)) % 5;  // waves
        }
    };

    rectPath(cr, 0, 0, S, S);
    p.region(hex(0x6b4f3a));
    for (size_t i = 0; i < cells.size(); ++i) {
        const Polygon& cell = cells[i];
        // Fewer than three corners enclose no area.
        if (cell.size() < 3) continue;
        Polygon curved;
        for (size_t e = 0; e < cell.size(); ++e) {
            const Pt a = cell[e], b = cell[(e + 1) % cell.size()];
            // Splits the edge into pieces of roughly 1.2% of the side so the bend looks smooth:
            // with a side of 1000, an edge of 100 gets 8 steps. The end point is left out because
            // the next edge starts with it.
            const int steps = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / (S * 0.012)));
            for (int s = 0; s < steps; ++s) curved.push_back(warp(lerp(a, b, static_cast<double>(s) / steps)));
        }
        polygonPath(cr, curved);
        const size_t z = static_cast<size_t>(zone(centroid(cell)));
        // Each zone owns two neighbouring palette entries: zone 2 with shift 3 takes entry 7 or 8.
        // Zones 0 to 4 thus cover all ten colours without sharing one.
        p.region(jewel(z * 2 + (rng.chance(0.35) ? 1 : 0)));
    }
}

}  // namespace

void paintStainedGlass(LayerPainter& painter, uint64_t seed) { paintWith(painter, seed, {56, 0.012}); }

void paintFineStainedGlass(LayerPainter& painter, uint64_t seed) { paintWith(painter, seed, {324, 0.0065}); }

}  // namespace gen_coloring
