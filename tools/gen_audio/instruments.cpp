/*
 * Turns one note into samples and mixes it into a mono buffer. renderTone converts pitch, length
 * and start into Hz, seconds and a sample index, then hands them to one of four renderers: struck
 * partials, FM, plucked string or sustained oscillator. Each renderer adds to what the buffer
 * holds, so overlapping notes mix, and drops samples that fall outside it, so the caller must size
 * it beforehand. Except for FM, they draw from the caller's Rng, so the order of notes and draws
 * affects the result.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

#include "filters.h"
#include "oscillators.h"
#include "timing.h"

namespace gen_audio {
namespace {

constexpr double kMaxPartialHz = 16000.0;  // partials above this are skipped: no aliasing

// Frequency as a multiple of the note's, loudness, and a factor on the note's decay time; upper
// partials use small factors so that they die first.
struct Partial {
    double ratio, level, tauScale;
};

// Struck tones: a few sine partials, each with its own exponential decay, plus an
// optional soft mallet click. `damp` is when the player stops the ringing.
void renderStruck(double hz, const std::vector<Partial>& partials, double tau, double click, double damp,
                  double velocity, long at, std::vector<float>& out, Rng& rng) {
    // Stops at the end of the damping fade or after six time constants, where e^-6 leaves about
    // 0.25 % of the level. The 0.08 matches the fade length in the loop, and the two must change
    // together.
    long length = static_cast<long>(secondsToSamples(std::min(damp + 0.08, tau * 6.0)));
    BandPass clickFilter;
    clickFilter.set(std::min(3000.0, hz * 4.0), 1.2);
    for (long i = 0; i < length && at + i < static_cast<long>(out.size()); ++i) {
        // Time is counted from the note's start, so a note that begins before the buffer enters it
        // partway through its decay.
        if (at + i < 0) continue;
        double t = i / static_cast<double>(kSampleRate);
        double v = 0.0;
        for (const auto& p : partials) {
            double f = hz * p.ratio;
            if (f > kMaxPartialHz) continue;
            v += p.level * percussive(t, tau * p.tauScale, 0.002) * std::sin(kTwoPi * f * t);
        }
        if (click > 0.0 && t < 0.01) v += click * (1.0 - t / 0.01) * clickFilter.process(rng.noise());
        // The player's damping after the note's time: a quick smooth fade.
        if (t > damp) v *= 1.0 - smoothRamp((t - damp) / 0.08);
        out[static_cast<size_t>(at + i)] += static_cast<float>(velocity * v);
    }
}

// Two-operator FM: bells and electric piano.
void renderFm(double hz, double ratio, double index, double indexTau, double tau, double damp, double velocity, long at,
              std::vector<float>& out) {
    // Keep the sidebands below the Nyquist limit for high notes.
    double maxIndex = std::max(0.2, (kMaxPartialHz / hz - 1.0) / ratio / 1.5);
    // A bell at 2000 Hz with ratio 3.5 is limited to (8 - 1) / 3.5 / 1.5 = 1.33, below the 1.75
    // that brightness 0.5 asks for. The floor of 0.2 leaves very high notes a little colour.
    index = std::min(index, maxIndex);
    long length = static_cast<long>(secondsToSamples(std::min(damp + 0.1, tau * 6.0)));
    for (long i = 0; i < length && at + i < static_cast<long>(out.size()); ++i) {
        if (at + i < 0) continue;
        double t = i / static_cast<double>(kSampleRate);
        // The modulation has its own decay, so the tone can mellow towards a plain sine while it
        // is still sounding.
        double mod = index * std::exp(-t / indexTau) * std::sin(kTwoPi * hz * ratio * t);
        double v = percussive(t, tau, 0.002) * std::sin(kTwoPi * hz * t + mod);
        if (t > damp) v *= 1.0 - smoothRamp((t - damp) / 0.1);
        out[static_cast<size_t>(at + i)] += static_cast<float>(velocity * v);
    }
}

// Karplus-Strong plucked string: a noise burst circulating in a tuned, damped delay line.
void renderPluck(double hz, double brightness, double decay, double damp, double velocity, long at,
                 std::vector<float>& out, Rng& rng) {
    double period = kSampleRate / hz - 0.5;  // the averaging filter adds half a sample
    // Room for the whole delay plus the neighbour needed for interpolation: at 440 Hz the period
    // is 99.73 samples and the line holds 101.
    size_t size = static_cast<size_t>(period) + 2;
    std::vector<double> line(size);
    OnePole shape;
    shape.set(800.0 + 7000.0 * brightness);
    for (auto& s : line) s = shape.process(rng.noise());
    // The averaging filter passes a constant offset unchanged, so one left in the burst would
    // circulate and fade only through `loss`. Subtracting the mean removes it.
    double mean = 0;
    for (double s : line) mean += s;
    mean /= static_cast<double>(size);
    for (auto& s : line) s -= mean;
    double frac = period - std::floor(period);
    // Per-period loss chosen so the string rings for roughly `decay` seconds.
    double loss = std::pow(0.001, 1.0 / (decay * hz));
    // `loss` brings the level to 0.001 (-60 dB) after `decay` seconds, so at 1.5 times that it is
    // near -90 dB and the rest can be skipped.
    long length = static_cast<long>(secondsToSamples(std::min(damp + 0.06, decay * 1.5)));
    size_t write = 0;
    double previous = 0.0;
    auto readAt = [&](double delay) {
        double pos = static_cast<double>(write) - delay;
        while (pos < 0) pos += static_cast<double>(size);
        size_t i0 = static_cast<size_t>(pos) % size;
        size_t i1 = (i0 + 1) % size;
        double f = pos - std::floor(pos);
        return line[i0] * (1 - f) + line[i1] * f;
    };
    for (long i = 0; i < length && at + i < static_cast<long>(out.size()); ++i) {
        double delayed = readAt(std::floor(period) + frac);
        // Averaging neighbouring samples dulls the highs a little on each trip round the line, so
        // they die before the fundamental.
        double filtered = loss * 0.5 * (delayed + previous);
        previous = delayed;
        line[write] = filtered;
        write = (write + 1) % size;
        double t = i / static_cast<double>(kSampleRate);
        double v = filtered * (t < 0.002 ? smoothRamp(t / 0.002) : 1.0);
        if (t > damp) v *= 1.0 - smoothRamp((t - damp) / 0.06);
        // Only the output is guarded here: the string has to advance from its first sample even
        // when the note starts before the buffer.
        if (at + i >= 0) out[static_cast<size_t>(at + i)] += static_cast<float>(velocity * 0.9 * v);
    }
}

// Sustaining tones: an oscillator shaped by an ADSR, optional vibrato.
void renderSustained(const ToneParams& tone, double hz, double held, double velocity, long at, std::vector<float>& out,
                     Rng& rng) {
    Adsr env;
    switch (tone.kind) {
        case Tone::Flute: env = {0.045, 0.2, 0.85, 0.09}; break;
        case Tone::ChipLead: env = {0.006, 0.15, 0.6, 0.06}; break;
        case Tone::Organ: env = {0.012, 0.3, 0.9, 0.06}; break;
        default: env = {0.18, 0.6, 0.8, 0.35}; break;  // pad
    }
    long length = static_cast<long>(secondsToSamples(env.length(held)));
    StateVariableFilter filter;
    // The pad's cutoff is fixed, 2000 Hz at brightness 0.5, while the lead's follows the pitch,
    // six times the note there. Flute and organ never run this filter.
    double cutoff = tone.kind == Tone::Pad ? 900.0 + 2200.0 * tone.brightness : hz * (3.0 + 6.0 * tone.brightness);
    filter.set(cutoff, 0.1);
    BandPass breath;
    breath.set(std::min(hz * 2.0, 6000.0), 1.5);
    // Random starting phases keep the detuned layers from lining up at each onset. All three are
    // drawn for every kind, even those that use one.
    Phase phases[3] = {Phase(rng.uniform()), Phase(rng.uniform()), Phase(rng.uniform())};
    const double cents[3] = {0.0, tone.detune, -tone.detune};
    for (long i = 0; i < length && at + i < static_cast<long>(out.size()); ++i) {
        double t = i / static_cast<double>(kSampleRate);
        // Vibrato waits 0.15 s and then grows over 0.25 s, so short notes stay straight.
        double vib = tone.vibrato * smoothRamp((t - 0.15) / 0.25) * std::sin(kTwoPi * 5.2 * t);
        double f = hz * std::pow(2.0, vib / 12.0);
        double v = 0.0;
        switch (tone.kind) {
            case Tone::Flute: {
                double p = phases[0].step(f);
                // All harmonics are multiples of one phase, so they stay locked together while
                // vibrato bends the pitch.
                v = sine(p) + 0.12 * sine(2 * p) + 0.04 * sine(3 * p);
                // Breath noise starts at three times its steady level and settles with a 50 ms
                // time constant.
                v += 0.06 * breath.process(rng.noise()) * (1.0 + 2.0 * std::exp(-t / 0.05));
                break;
            }
            case Tone::ChipLead: {
                double a = phases[0].step(f);
                double b = phases[1].step(f * std::pow(2.0, cents[1] / 1200.0));
                v = 0.5 *
                    (polyBlepSquare(a, phases[0].increment(), 0.5) + polyBlepSquare(b, phases[1].increment(), 0.3));
                v = filter.lowpass(v) * 0.6;
                break;
            }
            case Tone::Organ: {
                double p = phases[0].step(f);
                static const double levels[6] = {1.0, 0.5, 0.3, 0.18, 0.1, 0.07};
                static const int harmonics[6] = {1, 2, 3, 4, 6, 8};
                // At 3000 Hz the sixth and eighth harmonics, 18 and 24 kHz, are left out.
                for (int h = 0; h < 6; ++h)
                    if (f * harmonics[h] < kMaxPartialHz) v += levels[h] * sine(p * harmonics[h]);
                v *= 0.55 * (1.0 + 0.08 * std::sin(kTwoPi * 6.0 * t));
                break;
            }
            default: {  // pad: three detuned saws through a soft low-pass
                for (int k = 0; k < 3; ++k) {
                    double p = phases[k].step(f * std::pow(2.0, cents[k] / 1200.0));
                    v += polyBlepSaw(p, phases[k].increment());
                }
                v = filter.lowpass(v / 3.0);
                break;
            }
        }
        if (at + i >= 0) out[static_cast<size_t>(at + i)] += static_cast<float>(velocity * env.at(t, held) * v);
    }
}

}  // namespace

// These are the four kinds that reach renderTone's default branch; keep the two in step when
// adding a tone.
bool sustains(Tone kind) {
    return kind == Tone::Flute || kind == Tone::ChipLead || kind == Tone::Organ || kind == Tone::Pad;
}

void renderTone(const ToneParams& tone, const Note& note, double articulation, double gain, std::vector<float>& out,
                Rng& rng) {
    double hz = midiToHz(note.midi);
    // At 120 BPM a one-beat note with articulation 0.9 is held for 0.45 s.
    double held = note.length * articulation * 60.0 / kBeatsPerMinute;
    long at = beatToSample(note.start);
    double v = gain * note.velocity;
    double b = tone.brightness;
    // Lower notes ring longer on real instruments.
    double register_ = std::clamp(std::pow(440.0 / hz, 0.35), 0.6, 1.8);
    // `register_` is 1 at 440 Hz, about 1.62 at 110 Hz, and stops at 1.8 for the lowest notes; the
    // bell ignores it. The seconds added to `held` let a tone ring on after its written time: a
    // marimba note held 0.45 s is damped from 0.7 s.
    switch (tone.kind) {
        case Tone::Marimba:
            renderStruck(hz, {{1, 1, 1}, {3.93, 0.35 * b, 0.22}, {9.1, 0.08 * b, 0.08}}, 0.32 * tone.decay * register_,
                         0.25, held + 0.25, v, at, out, rng);
            break;
        case Tone::Kalimba:
            renderStruck(hz, {{1, 1, 1}, {2.0, 0.06, 0.5}, {5.9, 0.3 * b, 0.12}}, 0.5 * tone.decay * register_, 0.12,
                         held + 0.4, v, at, out, rng);
            break;
        case Tone::MusicBox:
            renderStruck(hz, {{1, 1, 1}, {2.0, 0.1, 0.6}, {4.1, 0.22 * b, 0.2}, {6.3, 0.08 * b, 0.1}},
                         0.8 * tone.decay * register_, 0.05, held + 0.8, v, at, out, rng);
            break;
        case Tone::Bell: renderFm(hz, 3.5, 1.0 + 1.5 * b, 0.25, 0.9 * tone.decay, held + 0.7, v * 0.9, at, out); break;
        case Tone::ElectricPiano:
            renderFm(hz, 1.0, 0.6 + 1.2 * b, 0.35, 0.9 * tone.decay * register_, held, v, at, out);
            break;
        case Tone::Pluck: renderPluck(hz, b, 0.9 * tone.decay * register_, held + 0.05, v, at, out, rng); break;
        default: renderSustained(tone, hz, held, v, at, out, rng); break;
    }
}

}  // namespace gen_audio
