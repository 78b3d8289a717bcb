/*
 * Converts 8-bit colours through linear light and XYZ into CIELAB, and measures the difference of
 * two such colours with the CIEDE2000 formula. The conversion reads a shared table filled on first
 * use; the difference depends on its two arguments alone and keeps hues in degrees, changing to
 * radians just for the trigonometric calls.
 */
#include "coloring/level_import/color_science.h"

#include <array>
#include <cmath>
#include <numbers>

namespace level_import {
namespace {

// sRGB decoding for the 256 channel values, computed once.
const std::array<double, 256>& linearTable() {
    // A function-local static is initialised once even when several threads arrive together, and
    // is only read afterwards.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            double c = i / 255.0;
            t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

// Cube root with a straight line near black, where the root would become infinitely steep. Both
// branches give 6/29 at t = 216/24389, so there is no jump.
double labF(double t) {
    constexpr double e = 216.0 / 24389.0, k = 24389.0 / 27.0;
    return t > e ? std::cbrt(t) : (k * t + 16.0) / 116.0;
}

double degrees(double rad) { return rad * 180.0 / std::numbers::pi; }
double radians(double deg) { return deg * std::numbers::pi / 180.0; }

}  // namespace

Lab srgbToLab(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8) {
    const auto& lin = linearTable();
    double r = lin[r8], g = lin[g8], b = lin[b8];
    double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    double fx = labF(x), fy = labF(y), fz = labF(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double ciede2000(const Lab& p, const Lab& q) {
    double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
    double cMean = (c1 + c2) / 2.0;
    double c7 = std::pow(cMean, 7.0);
    // g is 0.5 for greys and falls towards 0 as chroma grows, so a is stretched mainly near the
    // neutral axis.
    double g = 0.5 * (1.0 - std::sqrt(c7 / (c7 + std::pow(25.0, 7.0))));
    double a1 = (1.0 + g) * p.a, a2 = (1.0 + g) * q.a;
    double c1p = std::hypot(a1, p.b), c2p = std::hypot(a2, q.b);
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360.0 : h;
    };
    double h1 = hue(p.b, a1), h2 = hue(q.b, a2);

    double dL = q.L - p.L;
    double dC = c2p - c1p;
    double dh = 0;
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        // Takes the short way round the circle: from hue 350 to 10 the raw -340 becomes 20.
        if (dh > 180) dh -= 360;
        else if (dh < -180) dh += 360;
    }
    double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2.0));

    double lMean = (p.L + q.L) / 2.0;
    double cMeanP = (c1p + c2p) / 2.0;
    // A grey has hue 0 here, so when one colour is grey the plain sum is the other's hue.
    double hMean = h1 + h2;
    if (c1p * c2p != 0) {
        // Hues 350 and 30 lie more than 180 apart and sum to 380, so their mean is (380 - 360) / 2
        // = 10; plain averaging would give 190, the opposite side.
        if (std::fabs(h1 - h2) <= 180) hMean = (h1 + h2) / 2.0;
        else hMean = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2.0 : (h1 + h2 - 360) / 2.0;
    }
    double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
               0.32 * std::cos(radians(3 * hMean + 6)) - 0.20 * std::cos(radians(4 * hMean - 63));
    double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    double cp7 = std::pow(cMeanP, 7.0);
    double rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7.0)));
    double l50 = (lMean - 50) * (lMean - 50);
    double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    double sc = 1 + 0.045 * cMeanP;
    double sh = 1 + 0.015 * cMeanP * t;
    // Couples the chroma and hue differences, mostly for saturated blues around hue 275; elsewhere
    // it is close to 0.
    double rt = -std::sin(radians(2 * dTheta)) * rc;
    double xl = dL / sl, xc = dC / sc, xh = dH / sh;
    return std::sqrt(xl * xl + xc * xc + xh * xh + rt * xc * xh);
}

}  // namespace level_import
