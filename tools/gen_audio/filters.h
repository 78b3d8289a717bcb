// Filters: a state-variable filter that stays stable while its cutoff moves (used for
// sweeping bass and pads), biquad band-passes for noise colouring, and a DC blocker.
#pragma once

namespace gen_audio {

// Topology-preserving state-variable filter (trapezoidal integration).
class StateVariableFilter {
public:
    struct Out {
        double low, band, high;
    };
    // `resonance` 0..1 (0 = gentle, near 1 = ringing).
    void set(double cutoffHz, double resonance);
    Out process(double x);
    double lowpass(double x) { return process(x).low; }
    double highpass(double x) { return process(x).high; }
    double bandpass(double x) { return process(x).band; }

private:
    double g_ = 0.1, k_ = 1.4, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

// Constant-peak band-pass biquad (RBJ cookbook).
class BandPass {
public:
    void set(double centreHz, double q);
    double process(double x);

private:
    double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// One-pole low-pass; cheap smoothing of noise and control signals.
class OnePole {
public:
    void set(double cutoffHz);
    double process(double x) { return y_ += a_ * (x - y_); }

private:
    double a_ = 1.0, y_ = 0.0;
};

// Removes DC and sub-audio drift (first-order high-pass around 15 Hz).
class DcBlocker {
public:
    double process(double x) {
        double y = x - x1_ + r_ * y1_;
        x1_ = x;
        y1_ = y;
        return y;
    }

private:
    double r_ = 0.9979;  // pole for ~15 Hz at 44.1 kHz
    double x1_ = 0, y1_ = 0;
};

}  // namespace gen_audio
