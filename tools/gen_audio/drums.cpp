/*
 * Synthesises drum hits sample by sample and mixes them into a shared buffer. renderDrum picks the
 * voice and its level; the voice sets up its own oscillators and filters and hands addSound a
 * function of time. addSound calls that function once per sample in rising order, which the
 * running phases and filter memories depend on. That state is local to one hit, so overlapping
 * hits don't disturb each other.
 */
#include "drums.h"

#include <cmath>

#include "filters.h"
#include "oscillators.h"
#include "timing.h"

namespace gen_audio {
namespace {

// Runs `sample(t)` for `seconds` from `at`, adding into `out`.
template <typename F>
void addSound(long at, double seconds, double velocity, std::vector<float>& out, F&& sample) {
    long length = static_cast<long>(secondsToSamples(seconds));
    for (long i = 0; i < length; ++i) {
        long n = at + i;
        // A hit that reaches the end of the buffer is cut off there; nothing wraps round to the
        // start.
        if (n >= static_cast<long>(out.size())) break;
        // Computed even while n is negative, so a hit that begins before the buffer enters it with
        // its phase, filters and envelope already advanced.
        double v = sample(i / static_cast<double>(kSampleRate));
        if (n >= 0) out[static_cast<size_t>(n)] += static_cast<float>(velocity * v);
    }
}

// Sine whose frequency falls from `startHz` to `endHz` with time constant `sweep`.
struct SweptSine {
    // Phase is summed in cycles, one step per call, so the pitch can move without jumps in the
    // wave. With a kickHz of 50 the kick starts at 160 Hz and has fallen to about 90 Hz after 0.03
    // s.
    double startHz, endHz, sweep, phase = 0;
    double next(double t) {
        double f = endHz + (startHz - endHz) * std::exp(-t / sweep);
        phase += f / kSampleRate;
        return std::sin(kTwoPi * phase);
    }
};

void kick(const DrumKit& k, double vel, long at, std::vector<float>& out, Rng& rng) {
    SweptSine body{k.kickHz * 3.2, k.kickHz, 0.03};
    BandPass click;
    click.set(3500, 0.8);
    addSound(at, k.kickDecay * 5, vel, out, [&](double t) {
        double v = body.next(t) * percussive(t, k.kickDecay, 0.0015);
        // Dividing by tanh(1.6) keeps a full-scale 1.0 at 1.0 while lifting quieter values: 0.5
        // becomes about 0.72.
        v = std::tanh(1.6 * v) / std::tanh(1.6);  // a little warmth
        // The click fades in a straight line to zero at 6 ms, so it ends without a step. It is
        // added after the tanh and stays undistorted.
        if (t < 0.006) v += k.kickClick * click.process(rng.noise()) * (1 - t / 0.006);
        return v;
    });
}

void snare(const DrumKit& k, double vel, long at, std::vector<float>& out, Rng& rng) {
    SweptSine body{k.snareHz * 1.5, k.snareHz, 0.015};
    SweptSine overtone{k.snareHz * 2.6, k.snareHz * 1.75, 0.015};
    StateVariableFilter wires;
    wires.set(5200, 0.15);
    addSound(at, 0.35, vel, out, [&](double t) {
        double tone = (0.7 * body.next(t) + 0.3 * overtone.next(t)) * percussive(t, 0.045, 0.001);
        double noise = wires.bandpass(rng.noise()) * 1.6 * percussive(t, 0.075, 0.001);
        // The two shares add up to one, so snareNoise changes the character of the snare: 0.7
        // gives 30% tone and 70% wires. The wires have the longer decay and outlast the tone.
        return (1 - k.snareNoise) * tone + k.snareNoise * noise;
    });
}

// Several quick hits in a row (hands of a clap, jingles of a tambourine).
double burstTrain(double t, int count, double spacing, double tau) {
    // Overlapping hits add up. The clap's spacing of 9 ms puts them at 0, 9 and 18 ms, and its
    // room tail takes the next slot at 27 ms.
    double env = 0.0;
    for (int b = 0; b < count; ++b) env += percussive(t - b * spacing, tau, 0.0005);
    return env;
}

void clap(double vel, long at, std::vector<float>& out, Rng& rng) {
    BandPass band;
    band.set(1300, 1.1);
    addSound(at, 0.3, vel, out, [&](double t) {
        // Three quick bursts and a short room tail, like several hands.
        double env = burstTrain(t, 3, 0.009, 0.006) + 0.6 * percussive(t - 0.027, 0.06, 0.001);
        return 2.2 * band.process(rng.noise()) * env;
    });
}

void hat(const DrumKit& k, double decay, double vel, long at, std::vector<float>& out, Rng& rng) {
    StateVariableFilter band;
    band.set(k.hatHz, 0.35);
    StateVariableFilter low;
    low.set(5500, 0.0);
    addSound(at, decay * 6, vel, out, [&](double t) {
        double n = rng.noise();
        // Subtracting the low-pass from the noise leaves its upper part, which adds air around the
        // band. Both filters get the same noise sample, once each.
        double bright = band.bandpass(n) + 0.4 * (n - low.lowpass(n));
        return 0.9 * bright * percussive(t, decay, 0.0008);
    });
}

void shaker(double vel, long at, std::vector<float>& out, Rng& rng) {
    StateVariableFilter band;
    band.set(6500, 0.3);
    addSound(at, 0.12, vel, out, [&](double t) {
        // Swells for 20 ms before it decays; the max holds the decay factor at 1 during the rise.
        double env = smoothRamp(t / 0.02) * std::exp(-std::max(0.0, t - 0.02) / 0.025);
        return 0.8 * band.bandpass(rng.noise()) * env;
    });
}

// The callers' ratios of 2.3 and 2.7 are not whole numbers, so the second partial is out of tune
// with the first and sounds like struck wood.
void tonal(double hz, double tau, double vel, long at, std::vector<float>& out, double secondRatio) {
    addSound(at, tau * 6, vel, out, [&](double t) {
        double v = std::sin(kTwoPi * hz * t) + 0.4 * std::sin(kTwoPi * hz * secondRatio * t);
        return 0.7 * v * percussive(t, tau, 0.0008);
    });
}

void cowbell(double vel, long at, std::vector<float>& out) {
    BandPass band;
    band.set(1400, 1.0);
    addSound(at, 0.4, vel, out, [&](double t) {
        // Two detuned square-ish partials through a band-pass (soft, below Nyquist issues).
        double v = std::sin(kTwoPi * 587 * t) + 0.2 * std::sin(kTwoPi * 3 * 587 * t) + std::sin(kTwoPi * 845 * t) +
                   0.2 * std::sin(kTwoPi * 3 * 845 * t);
        return 0.9 * band.process(v) * percussive(t, 0.07, 0.001);
    });
}

void tom(double hz, double vel, long at, std::vector<float>& out) {
    // Starts at 1.6 times the final pitch: a 100 Hz tom slides down from 160 Hz.
    SweptSine body{hz * 1.6, hz, 0.04};
    addSound(at, 1.0, vel, out, [&](double t) { return body.next(t) * percussive(t, 0.17, 0.0015); });
}

void tambourine(double vel, long at, std::vector<float>& out, Rng& rng) {
    StateVariableFilter band;
    band.set(9000, 0.5);
    addSound(at, 0.3, vel, out,
             [&](double t) { return 1.1 * band.bandpass(rng.noise()) * burstTrain(t, 3, 0.012, 0.04); });
}

void snap(double vel, long at, std::vector<float>& out, Rng& rng) {
    BandPass band;
    band.set(2200, 1.8);
    addSound(at, 0.1, vel, out,
             [&](double t) { return 2.0 * band.process(rng.noise()) * percussive(t, 0.012, 0.0005); });
}

}  // namespace

// Replaces every default in DrumKit. The values are drawn in sequence, so moving or adding a draw
// changes the ones after it for the same seed.
DrumKit randomKit(Rng& rng) {
    DrumKit k;
    k.kickHz = rng.uniform(45, 62);
    k.kickDecay = rng.uniform(0.12, 0.26);
    k.kickClick = rng.uniform(0.1, 0.5);
    k.snareHz = rng.uniform(160, 240);
    k.snareNoise = rng.uniform(0.55, 0.85);
    k.hatHz = rng.uniform(6500, 10000);
    k.hatDecay = rng.uniform(0.025, 0.06);
    k.woodHz = rng.uniform(800, 1800);
    k.tomHz = rng.uniform(90, 140);
    return k;
}

// The factors on velocity balance the voices against each other. An open hat is the closed one
// with four times the decay: 0.04 s becomes 0.16 s, and hat renders six times that, 0.96 s.
void renderDrum(Drum drum, const DrumKit& kit, double velocity, long at, std::vector<float>& out, Rng& rng) {
    switch (drum) {
        case Drum::Kick: kick(kit, velocity, at, out, rng); break;
        case Drum::Snare: snare(kit, velocity, at, out, rng); break;
        case Drum::Clap: clap(velocity, at, out, rng); break;
        case Drum::ClosedHat: hat(kit, kit.hatDecay, velocity * 0.35, at, out, rng); break;
        case Drum::OpenHat: hat(kit, kit.hatDecay * 4, velocity * 0.28, at, out, rng); break;
        case Drum::Shaker: shaker(velocity * 0.45, at, out, rng); break;
        case Drum::Rim: tonal(kit.woodHz * 1.4, 0.012, velocity * 0.6, at, out, 2.3); break;
        case Drum::Woodblock: tonal(kit.woodHz, 0.03, velocity * 0.7, at, out, 2.7); break;
        case Drum::Cowbell: cowbell(velocity * 0.55, at, out); break;
        case Drum::TomLow: tom(kit.tomHz, velocity, at, out); break;
        case Drum::TomHigh: tom(kit.tomHz * 1.5, velocity, at, out); break;
        case Drum::Tambourine: tambourine(velocity * 0.5, at, out, rng); break;
        case Drum::Snap: snap(velocity * 0.7, at, out, rng); break;
    }
}

}  // namespace gen_audio
