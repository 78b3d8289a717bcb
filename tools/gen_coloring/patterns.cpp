#include "picture_painters.h"

#include <algorithm>

#include "art_kit.h"

namespace gen_coloring {

namespace {

std::vector<Pt> hexagon(Pt c, double r, double turn = 0) {
    std::vector<Pt> pts;
    for (int i = 0; i < 6; ++i) pts.push_back(polar(c, r, turn + i * kPi / 3));
    return pts;
}

// What every pattern starts with: its palette, its line width and a
// background in the palette's first colour.
const Palette& startPattern(LayerPainter& p, Rng& rng, double line) {
    const Palette& pal = pickPalette(rng);
    p.setLineWidth(p.width() * line);
    rectPath(p.cr(), 0, 0, p.width(), p.height());
    p.region(pal[0]);
    return pal;
}

}  // namespace

void paintHexagons(LayerPainter& p, uint64_t seed) {
    cairo_t* cr = p.cr();
    const double S = p.width();
    Rng rng(seed, 21);
    const Palette& pal = startPattern(p, rng, 0.01);
    // The honeycomb fills a window whose edges run through the middle of
    // the outer cells, so no cell is cut down to a sliver; a frame around it.
    const int cols = rng.range(8, 10);
    const double margin = S * 0.05;
    const double r = (S - 2 * margin) / (1.5 * cols), dy = r * std::sqrt(3.0);
    const int rows = static_cast<int>((S - 2 * margin) / dy);
    const double top = (S - rows * dy) / 2;
    rectPath(cr, 0, 0, S, S);
    p.region(pal[0]);
    cairo_save(cr);
    rectPath(cr, margin, top, S - 2 * margin, rows * dy);
    cairo_clip(cr);
    const Pt mid{S / 2, S / 2};
    for (int col = 0; col <= cols; ++col) {
        for (int row = -1; row <= rows; ++row) {
            const Pt c{margin + col * 1.5 * r, top + row * dy + (col % 2 ? dy / 2 : 0)};
            // Rings of colour around the middle of the picture.
            const int ring = static_cast<int>(std::hypot(c.x - mid.x, c.y - mid.y) / (dy * 1.05));
            polygonPath(cr, hexagon(c, r));
            p.region(pal[static_cast<size_t>(ring) + 1]);
            if (ring % 2 == 0) {
                polygonPath(cr, hexagon(c, r * 0.5, kPi / 6));
                p.region(pal[static_cast<size_t>(ring) + 3]);
            }
        }
    }
    cairo_restore(cr);
    rectPath(cr, margin, top, S - 2 * margin, rows * dy);
    p.line();
}

void paintFishScales(LayerPainter& p, uint64_t seed) {
    cairo_t* cr = p.cr();
    const double S = p.width();
    Rng rng(seed, 22);
    const Palette& pal = startPattern(p, rng, 0.0065);
    const double r = S * rng.uniform(0.034, 0.04);
    const int cols = static_cast<int>(S / (2 * r)) + 2;
    const double wave = rng.uniform(3, 5);
    // Top row first: every row's scales overlap the row above.
    for (int row = 0; row * r < S + 2 * r; ++row) {
        for (int col = -1; col < cols; ++col) {
            const Pt c{col * 2 * r + (row % 2 ? r : 0), row * r};
            const double band = c.y / S * 4 + std::sin(c.x / S * wave * kPi) * 0.7;
            circlePath(cr, c, r);
            p.region(pal[static_cast<size_t>(std::max(0.0, std::floor(band))) % 5 + 1]);
        }
    }
}

void paintQuilt(LayerPainter& p, uint64_t seed) {
    cairo_t* cr = p.cr();
    const double S = p.width();
    Rng rng(seed, 23);
    const Palette& pal = startPattern(p, rng, 0.01);
    const int n = rng.range(4, 5);
    const double b = S / n;
    for (int gy = 0; gy < n; ++gy) {
        for (int gx = 0; gx < n; ++gx) {
            const double x = gx * b, y = gy * b;
            const Pt c{x + b / 2, y + b / 2};
            const size_t k = static_cast<size_t>(rng.range(0, 5));
            rectPath(cr, x, y, b, b);
            p.region(pal[k]);
            switch (rng.range(0, 3)) {
                case 0:  // half-square triangle
                    polygonPath(cr, {{x, y}, {x + b, y}, {x, y + b}});
                    p.region(pal[k + 2]);
                    break;
                case 1:  // four triangles meeting in the middle
                    for (int i = 0; i < 4; i += 2) {
                        const Pt a = polar(c, b * 0.7071, kPi / 4 + i * kPi / 2);
                        const Pt d = polar(c, b * 0.7071, kPi / 4 + (i + 1) * kPi / 2);
                        polygonPath(cr, {c, a, d});
                        p.region(pal[k + 1]);
                    }
                    break;
                case 2:  // square in a square
                    polygonPath(cr, {{c.x, y}, {x + b, c.y}, {c.x, y + b}, {x, c.y}});
                    p.region(pal[k + 3]);
                    rectPath(cr, c.x - b * 0.2, c.y - b * 0.2, b * 0.4, b * 0.4);
                    p.region(pal[k + 1]);
                    break;
                default:  // a flower in the block
                    for (int i = 0; i < 4; ++i) {
                        petalPath(cr, c, polar(c, b * 0.42, i * kPi / 2 + kPi / 4), b * 0.28);
                        p.region(pal[k + 2]);
                    }
                    circlePath(cr, c, b * 0.12);
                    p.region(pal[k + 4]);
            }
        }
    }
}

void paintCircles(LayerPainter& p, uint64_t seed) {
    cairo_t* cr = p.cr();
    const double S = p.width();
    Rng rng(seed, 24);
    const Palette& pal = startPattern(p, rng, 0.01);
    struct Circle {
        Pt c;
        double r;
    };
    std::vector<Circle> placed;
    const double gap = S * 0.03;
    // Largest first; a circle is kept only if it clears the others by a gap
    // wide enough for the background between them to be tapped.
    for (int attempt = 0; attempt < 4000 && placed.size() < 40; ++attempt) {
        const double r = S * (0.16 - 0.11 * std::min(1.0, attempt / 1500.0)) * rng.uniform(0.8, 1.0);
        const Pt c{rng.uniform(r + gap, S - r - gap), rng.uniform(r + gap, S - r - gap)};
        bool clear = true;
        for (const auto& o : placed) clear = clear && std::hypot(c.x - o.c.x, c.y - o.c.y) > r + o.r + gap;
        if (clear) placed.push_back({c, r});
    }
    size_t i = 0;
    for (const auto& o : placed) {
        const size_t k = i++ % 5 + 1;
        circlePath(cr, o.c, o.r);
        p.region(pal[k]);
        if (o.r > S * 0.075) {
            circlePath(cr, o.c, o.r * 0.6);
            p.region(pal[k + 1]);
        }
        if (o.r > S * 0.12) {
            circlePath(cr, o.c, o.r * 0.28);
            p.region(pal[k + 2]);
        }
    }
}

}  // namespace gen_coloring
