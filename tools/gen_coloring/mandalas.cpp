#include "picture_painters.h"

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
    double minPiece;  // smallest area wanted, fraction of the picture
    double core;      // radius of the flower in the middle, fraction of the side
};

// One ring of the mandala, between radii ri and ro, with k elements.
struct Ring {
    double ro, ri, lw;
    double w() const { return ro - ri; }
    double rm() const { return (ro + ri) / 2; }
    double dotRadius(int k) const { return std::min(0.5 * w() - 1.5 * lw, 0.62 * rm() * std::sin(kPi / k)); }
    double archRadius(int k) const { return std::min(0.85 * w(), 0.8 * ri * std::sin(kPi / k)); }
};

// Visible area of a disc of radius r once its outline is taken off.
double discArea(double r, double lw) { return r > lw / 2 ? kPi * (r - lw / 2) * (r - lw / 2) : 0; }

// Estimated smallest piece a ring of k elements of this motif leaves.
double smallestPiece(Motif motif, const Ring& ring, int k, bool fine) {
    const double area = kPi * (ring.ro * ring.ro - ring.ri * ring.ri);
    const double arc = 2 * kPi * ring.rm() / k;
    // Petals and their gaps, zigzag teeth and the wedges split the ring evenly.
    const int pieces = motif == Motif::Zigzag || (motif == Motif::Petals && fine) ? 2 * k : k;
    const double share = area / pieces - ring.lw * (ring.w() + arc * k / pieces);
    // Thin slivers are no use whatever their area: an element and the gap
    // beside it must each be several lines wide.
    const double across = motif == Motif::Petals ? 2 * ring.rm() * std::sin(0.42 * 2 * kPi / k) : arc / 2;
    if (across < 4 * ring.lw) return 0;
    switch (motif) {
        case Motif::Dots: return std::min(share, discArea(ring.dotRadius(k), ring.lw));
        case Motif::Arches: return std::min(share, discArea(ring.archRadius(k) * 0.5, ring.lw) * 0.5);
        default: return share;
    }
}

// Largest element count of the fold's family (4n, 2n, n, n/2, n/4) whose
// pieces stay big enough to tap; 0 leaves the ring plain.
int elementCount(Motif motif, const Ring& ring, int fold, double minPiece, bool fine) {
    for (int k : {4 * fold, 2 * fold, fold, fold / 2, fold / 4}) {
        if (k >= 4 && smallestPiece(motif, ring, k, fine) >= minPiece) return k;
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
        const Ring shape{ro, ri, lw};
        const double w = shape.w(), rm = shape.rm();
        const double phase = (ring % 2) * kPi / fold;
        const size_t a = static_cast<size_t>(ring) * 2 + 1, b = a + 1, d = a + 2;

        Motif motif;
        do {
            motif = static_cast<Motif>(rng.range(0, 4));
        } while (motif == last);
        last = motif;

        circlePath(cr, c, ro);
        p.region(color(a));
        int k = elementCount(motif, shape, fold, minPiece, style.fine);
        // A ring too narrow for its motif takes wedges or teeth instead of staying plain.
        for (Motif fallback : {Motif::Wedges, Motif::Zigzag}) {
            if (k == 0) {
                motif = fallback;
                k = elementCount(motif, shape, fold, minPiece, style.fine);
            }
        }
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
                    circlePath(cr, polar(c, rm, t), shape.dotRadius(k));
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
                    const double rc = shape.archRadius(k);
                    circlePath(cr, polar(c, ri, t), rc);
                    p.region(fill);
                    if (discArea(rc * 0.5, lw) * 0.5 >= minPiece) {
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
    paintWith(painter, seed, {true, 0.005, 0.024, 0.036, 0.0005, 0.09});
}

}  // namespace gen_coloring
