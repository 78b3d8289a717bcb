#include "half_rate.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace gen_audio {
namespace {

// Zeroth-order modified Bessel function of the first kind (series), for the Kaiser window.
double besselI0(double x) {
    double sum = 1.0, term = 1.0;
    for (int k = 1; k < 40; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}

// Kaiser-windowed sinc low-pass at kHalfBandHz: flat to 10 kHz, below -80 dB from
// 11 kHz, so nothing folds back into the band a 22.05 kHz file keeps.
const std::vector<double>& lowPassTaps() {
    static const std::vector<double> taps = [] {
        constexpr int kTaps = 255;
        constexpr double kBeta = 8.0;
        constexpr int kMid = kTaps / 2;
        const double fc = kHalfBandHz / kSampleRate;  // cycles per sample
        std::vector<double> h(kTaps);
        double sum = 0;
        for (int i = 0; i < kTaps; ++i) {
            const double n = i - kMid;
            const double sinc = n == 0 ? 2 * fc : std::sin(kTwoPi * fc * n) / (kPi * n);
            const double r = n / kMid;
            h[i] = sinc * besselI0(kBeta * std::sqrt(1.0 - r * r)) / besselI0(kBeta);
            sum += h[i];
        }
        for (double& v : h) v /= sum;  // unity gain at DC
        return h;
    }();
    return taps;
}

// The low-passed loop at sample `at`, the loop taken as a cycle. The taps meet
// the samples from at - mid on, wrapping at the loop's end: one division finds
// the first and the rest step along (a division per tap took most of the
// generator's time). The sum is the same, term by term and in the same order.
double lowPassedAt(const std::vector<float>& loop, size_t at) {
    const std::vector<double>& h = lowPassTaps();
    const size_t n = loop.size(), mid = h.size() / 2;
    size_t j = (at + n * h.size() - mid) % n;
    double acc = 0;
    for (size_t k = 0; k < h.size(); ++k) {
        acc += h[k] * loop[j];
        if (++j == n) j = 0;
    }
    return acc;
}

}  // namespace

double highBandLevelDb(const std::vector<float>& loop) {
    double all = 0, high = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const double x = loop[i], rest = x - lowPassedAt(loop, i);
        all += x * x;
        high += rest * rest;
    }
    if (high <= 0) return -std::numeric_limits<double>::infinity();
    if (all <= 0) return 0;
    return 10.0 * std::log10(high / all);
}

bool fitsHalfRate(const std::vector<const std::vector<float>*>& channels) {
    for (const auto* c : channels)
        if (c->size() % 2 != 0 || highBandLevelDb(*c) > kEmptyBandDb) return false;
    return !channels.empty();
}

std::vector<float> halveLoopRate(const std::vector<float>& loop) {
    assert(loop.size() % 2 == 0 && "halving the rate needs an even number of samples");
    std::vector<float> half(loop.size() / 2);
    for (size_t i = 0; i < half.size(); ++i) half[i] = static_cast<float>(lowPassedAt(loop, 2 * i));
    return half;
}

}  // namespace gen_audio
