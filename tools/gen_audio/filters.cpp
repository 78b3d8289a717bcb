/*
 * Computes filter coefficients in the set methods and leaves the stored signal alone, so a cutoff
 * can change between samples without resetting the filter.
 */
#include "filters.h"

#include <algorithm>
#include <cmath>

#include "timing.h"

namespace gen_audio {

// The upper clamp stays below half the sample rate, where tan would shoot up. Full resonance still
// leaves k_ at 0.05, so some damping remains.
void StateVariableFilter::set(double cutoffHz, double resonance) {
    cutoffHz = std::clamp(cutoffHz, 10.0, 0.45 * kSampleRate);
    g_ = std::tan(kPi * cutoffHz / kSampleRate);
    k_ = 2.0 - 1.95 * std::clamp(resonance, 0.0, 1.0);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

// Every call advances the state by one sample, so one filter object should be asked for one output
// per input sample.
StateVariableFilter::Out StateVariableFilter::process(double x) {
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
}

void BandPass::set(double centreHz, double q) {
    centreHz = std::clamp(centreHz, 20.0, 0.45 * kSampleRate);
    double w = kTwoPi * centreHz / kSampleRate;
    double alpha = std::sin(w) / (2.0 * q);
    double a0 = 1.0 + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2.0 * std::cos(w) / a0;
    a2_ = (1.0 - alpha) / a0;
}

double BandPass::process(double x) {
    double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values must be shifted before the newer ones are overwritten.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void OnePole::set(double cutoffHz) { a_ = 1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate); }

}  // namespace gen_audio
