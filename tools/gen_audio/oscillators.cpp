/*
 * Corrects each waveform jump with a polynomial residual, and shapes the attacks and the `Adsr`
 * release with one shared raised cosine. The oscillators keep no state: callers pass the phase and
 * the per-sample increment, which sets the width of the correction.
 */
#include "oscillators.h"

#include <algorithm>

namespace gen_audio {
namespace {

// Residual that turns a naive step into a band-limited one (two-sample polynomial).
double blep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double polyBlepSaw(double phase, double increment) { return 2.0 * phase - 1.0 - blep(phase, increment); }

double polyBlepSquare(double phase, double increment, double width) {
    double v = phase < width ? 1.0 : -1.0;
    v += blep(phase, increment);
    double shifted = phase - width;
    // Measures the phase from the falling edge: at width 0.5, phase 0.1 becomes 0.6.
    if (shifted < 0.0) shifted += 1.0;
    v -= blep(shifted, increment);
    return v;
}

double smoothRamp(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(kPi * x);
}

double Adsr::at(double t, double held) const {
    if (t < 0.0) return 0.0;
    auto holdLevel = [&](double u) {
        if (u < attack) return smoothRamp(u / attack);
        return sustain + (1.0 - sustain) * std::exp(-(u - attack) / std::max(decay, 1e-4));
    };
    if (t < held) return holdLevel(t);
    if (release <= 0.0) return 0.0;
    double r = (t - held) / release;
    if (r >= 1.0) return 0.0;
    // Release starts from the level reached at `held`, so a note shorter than its attack falls
    // without a jump: attack 0.01 and held 0.005 start it at 0.5.
    return holdLevel(held) * (1.0 - smoothRamp(r));
}

double percussive(double t, double tau, double attack) {
    if (t < 0.0) return 0.0;
    double rise = t < attack ? smoothRamp(t / attack) : 1.0;
    return rise * std::exp(-t / tau);
}

}  // namespace gen_audio
