// Band-limited oscillators and amplitude envelopes: the building blocks of every voice.
// Saw and square use PolyBLEP corrections so high notes do not alias into harsh tones.
#pragma once

#include "timing.h"

namespace gen_audio {

// Phase accumulator in cycles [0, 1).
class Phase {
public:
    explicit Phase(double start = 0.0) : phase_(start) {}
    // Advances by one sample at `hz`; returns the phase before the step.
    double step(double hz) {
        double p = phase_;
        inc_ = hz / kSampleRate;
        phase_ += inc_;
        phase_ -= static_cast<long>(phase_);
        return p;
    }
    double increment() const { return inc_; }

private:
    double phase_;
    double inc_ = 0.0;
};

inline double sine(double cycles) { return std::sin(kTwoPi * cycles); }

// Rising saw in [-1, 1] with the step smoothed over one sample (PolyBLEP).
double polyBlepSaw(double phase, double increment);
// Square in [-1, 1] with pulse width `width` (0.5 = square).
double polyBlepSquare(double phase, double increment, double width = 0.5);

// Attack, decay to a sustain level, hold while the note lasts, release after it.
// Attack and release are smooth (raised cosine), decay is exponential.
struct Adsr {
    double attack = 0.01;   // seconds
    double decay = 0.1;     // seconds to fall by ~63% towards sustain
    double sustain = 0.7;   // level 0..1
    double release = 0.08;  // seconds after the note ends

    // Level at time `t` seconds after the note starts, for a note held `held` seconds.
    double at(double t, double held) const;
    // How long the sound lasts in total.
    double length(double held) const { return held + release; }
};

// exp(-t / tau) with a short smooth start so percussive hits do not click.
double percussive(double t, double tau, double attack = 0.001);

// Raised-cosine ramp from 0 at x <= 0 to 1 at x >= 1.
double smoothRamp(double x);

}  // namespace gen_audio
