#include "mandalas.h"

#include <algorithm>

#include "art_kit.h"

namespace gen_coloring {

namespace {

enum class Motif { Petals, Dots, Wedges, Zigzag, Arches };

struct MandalaStyle {
    bool fine;
    double lineWidth;  // fraction of the side
    double ringMin;    // ring widths, fractions of the side
    double ringMax;
    double minPiece;   // smallest area wanted, fraction of the picture
    double core;       // radius of the flower in the middle, fraction of the side
};

// Largest element count of the fold's family (4n, 2n, n, n/2, n/4) whose
// pieces stay big enough to tap once their outlines are taken off.
int elementCount(int fold, double ro, double ri, int piecesPerElement, double minPiece, double lw) {
    const double w = ro - ri, area = kPi * (ro * ro - ri * ri);
    for (int k : {4 * fold, 2 * fold, fold, fold / 2, fold / 4}) {
        if (k < 4) continue;
        const double pieces = static_cast<double>(k) * piecesPerElement;
        const double arc = 2 * kPi * (ro + ri) / 2 / pieces;
        if (area / pieces - lw * (w + arc) >= minPiece) return k;
    }
    return 0;
}

void paintWith(LayerPainter& p, uint64_t seed, const MandalaStyle& style) {
    cairo_t* cr = p.cr();
    const double S = p.width();
    const Pt c{S / 2, S / 2};
    Rng rng(seed, style.fine ? 2 : 1);
    const Palette& pal = pickPalette(rng);
    const size_t shift = static_cast<size_t>(rng.range(0, 7));
    auto color = [&](size_t i) { return pal[i + shift]; };
    p.setLineWidth(S * style.lineWidth);
    const double lw = p.lineWidth();
    // Pieces lose a line's width around their edge; ask for a margin.
    const double minPiece = style.minPiece * S * S;

    rectPath(cr, 0, 0, S, S);
    p.region(color(0));
    for (int corner = 0; corner < 4; ++corner) {
        const Pt at{corner % 2 ? S : 0, corner / 2 ? S : 0};
        circlePath(cr, at, S * 0.2);
        p.region(color(1));
        circlePath(cr, at, S * 0.11);
        p.region(color(3));
    }

    const std::vector<int> folds = style.fine ? std::vector<int>{16, 20, 24} : std::vector<int>{8, 10, 12};
    const int fold = folds[static_cast<size_t>(rng.range(0, static_cast<int>(folds.size()) - 1))];
    const double core = S * style.core;
    double ro = S * 0.47;
    int ring = 0;
    Motif last = Motif::Dots;
    while (ro > core + S * style.ringMin) {
        double ri = std::max(core, ro - S * rng.uniform(style.ringMin, style.ringMax));
        if (ri - core < S * style.ringMin) ri = core;
        const double w = ro - ri, rm = (ro + ri) / 2;
        const double phase = (ring % 2) * kPi / fold;
        const size_t a = static_cast<size_t>(ring) * 2 + 1, b = a + 1, d = a + 2;

        Motif motif;
        do {
            motif = static_cast<Motif>(rng.range(0, 4));
        } while (motif == last);
        last = motif;

        circlePath(cr, c, ro);
        p.region(color(a));
        const int pieces = motif == Motif::Zigzag || motif == Motif::Arches ? 2 : 1;
        const int k = elementCount(fold, ro, ri, motif == Motif::Petals && style.fine ? 2 : pieces, minPiece, lw);
        const double step = k ? 2 * kPi / k : 0;
        for (int j = 0; j < k; ++j) {
            const double t = phase + j * step;
            const Rgb& fill = color(j % 2 ? b : d);
            switch (motif) {
                case Motif::Petals: {
                    const double tipR = style.fine ? ro : ro - 0.12 * w;
                    petalPath(cr, polar(c, ri - 0.25 * w, t), polar(c, tipR, t), 2 * rm * std::sin(step * 0.42));
                    p.region(fill);
                    break;
                }
                case Motif::Dots:
                    circlePath(cr, polar(c, rm, t), std::min(0.34 * w, 0.8 * rm * std::sin(step / 2)));
                    p.region(fill);
                    break;
                case Motif::Wedges:
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, c.x, c.y, ro, t, t + step);
                    cairo_arc_negative(cr, c.x, c.y, ri * 0.9, t + step, t);
                    cairo_close_path(cr);
                    p.region(j % 2 ? color(a) : color(b));
                    break;
                case Motif::Zigzag:
                    polygonPath(cr, {polar(c, ri * 0.9, t), polar(c, ro, t + step / 2), polar(c, ri * 0.9, t + step)});
                    p.region(fill);
                    break;
                case Motif::Arches: {
                    const double rc = std::min(0.85 * w, 0.97 * ri * std::sin(step / 2));
                    circlePath(cr, polar(c, ri, t), rc);
                    p.region(fill);
                    if (kPi * rc * rc * 0.25 > minPiece) {
                        circlePath(cr, polar(c, ri, t), rc * 0.5);
                        p.region(color(a + 3));
                    }
                    break;
                }
            }
        }
        ro = ri;
        ++ring;
        if (ri <= core) break;
    }

    // The flower in the middle.
    circlePath(cr, c, core);
    p.region(color(5));
    const int petals = style.fine ? 8 : 6;
    for (int j = 0; j < petals; ++j) {
        const double t = j * 2 * kPi / petals;
        petalPath(cr, c, polar(c, core - lw * 0.5, t), core * 0.62);
        p.region(color(j % 2 ? 6 : 7));
    }
    circlePath(cr, c, core * 0.3);
    p.region(color(2));
}

}  // namespace

void paintMandala(LayerPainter& painter, uint64_t seed) {
    paintWith(painter, seed, {false, 0.011, 0.07, 0.1, 0.0017, 0.12});
}

void paintFineMandala(LayerPainter& painter, uint64_t seed) {
    paintWith(painter, seed, {true, 0.005, 0.026, 0.042, 0.0006, 0.1});
}

}  // namespace gen_coloring
