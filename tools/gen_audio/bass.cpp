/*
 * Composes a bass part from the chord sequence and renders it into a sample buffer. The first
 * stage turns each chord into notes following the chosen pattern; the second turns each note into
 * sound, either through the shared plucked tone or through an oscillator, filter and envelope
 * here. Rendering adds to the buffer, so other parts already in it are kept. Notes must arrive in
 * playing order, since a glide starts from the pitch of the note before.
 */
#include "bass.h"

#include <algorithm>
#include <cmath>

#include "filters.h"
#include "harmony.h"
#include "instruments.h"
#include "oscillators.h"
#include "timing.h"

namespace gen_audio {
namespace {

int rootIn(const Chord& chord, int low) {
    // Gives the chord's root in the octave starting at low. The second modulo handles roots below
    // low: with low 28, a root of 24 gives -4, then 8, so the result is 36, the same as for a root
    // of 48.
    int r = low + ((chord.root - low) % 12 + 12) % 12;
    return r;
}

int fifthAbove(const Chord& chord, int root) {
    // The chord's fifth (third tone of the triad), kept above the root.
    int fifth = root + ((chord.tones[2] - chord.root + 12) % 12);
    return fifth;
}

// One note of a bass sound, `held` seconds long, starting at sample `at`.
void renderBassNote(const BassParams& p, double hz, double fromHz, double held, double velocity, long at,
                    std::vector<float>& out, Rng& rng) {
    Adsr env;
    switch (p.sound) {
        case BassSound::Plucked:
        // Plucked is listed to complete the switch; those notes are rendered elsewhere and do not
        // reach this function.
        case BassSound::Rubber: env = {0.004, 0.25, 0.35, 0.05}; break;
        case BassSound::Tuba: env = {0.03, 0.2, 0.75, 0.06}; break;
        case BassSound::Sub: env = {0.008, 0.4, 0.8, 0.06}; break;
        default: env = {0.005, 0.18, 0.6, 0.05}; break;
    }
    // The envelope sets the length, so the sound can ring on after the held time.
    long length = static_cast<long>(secondsToSamples(env.length(held)));
    StateVariableFilter filter;
    Phase phase(0.0);
    Phase sub(0.0);
    double cutoffBase = 180.0 + 900.0 * p.brightness;
    for (long i = 0; i < length; ++i) {
        long n = at + i;
        // Notes running past the end of the buffer are cut off there.
        if (n >= static_cast<long>(out.size())) break;
        double t = i / static_cast<double>(kSampleRate);
        double slide = p.glide > 0 ? std::exp(-t / p.glide) : 0.0;
        // The slide factor falls from 1 to 0, so the pitch moves from the old note to the new one
        // evenly in musical steps, not in hertz. From 55 to 110 Hz, after one glide time it is at
        // about 85 Hz. Both frequencies must be positive.
        double f = hz * std::pow(fromHz / hz, slide);
        double e = env.at(t, held);
        double v = 0;
        switch (p.sound) {
            case BassSound::Sub: {
                double x = phase.step(f);
                // Upper harmonics let the note be heard on small speakers that cannot play the root.
                v = std::tanh(1.8 * (sine(x) + 0.3 * sine(2 * x) + 0.12 * sine(3 * x))) * 0.8;
                break;
            }
            case BassSound::Round: {
                double x = phase.step(f);
                // Odd harmonics with alternating signs and 1/k² levels approximate a triangle
                // wave; stopping at the ninth keeps it mellow.
                for (int k = 1; k <= 9; k += 2) v += (k % 4 == 1 ? 1.0 : -1.0) * sine(k * x) / (k * k);
                v = v * 1.1 + 0.25 * p.brightness * sine(2 * x);
                break;
            }
            case BassSound::FilteredSaw: {
                double x = phase.step(f);
                // The filter opens to 3.5 times its base and closes again quickly, which gives the
                // note its bite. At brightness 0.5 the base is 630 Hz and the start 2205 Hz.
                filter.set(cutoffBase * (1.0 + 2.5 * std::exp(-t / 0.08)), 0.45);
                // The sine bypasses the filter at the note's own pitch, so the fundamental stays
                // firm as the filter closes.
                v = filter.lowpass(polyBlepSaw(x, phase.increment())) * 0.9 + 0.4 * sine(sub.step(f));
                break;
            }
            case BassSound::SoftSquare: {
                double x = phase.step(f);
                filter.set(cutoffBase * 0.8, 0.1);
                v = filter.lowpass(polyBlepSquare(x, phase.increment(), 0.5)) * 0.75;
                break;
            }
            case BassSound::Rubber: {
                double x = phase.step(f);
                // The modulation depth decays, so the note starts bright and settles towards a
                // sine: at brightness 0.5 it falls from 1.7 to about 0.63 in 90 ms.
                double index = (0.8 + 1.8 * p.brightness) * std::exp(-t / 0.09);
                v = std::sin(kTwoPi * x + index * sine(x));
                break;
            }
            case BassSound::Tuba: {
                // A slow vibrato, five times a second and 0.3% either way.
                double x = phase.step(f * (1.0 + 0.003 * std::sin(kTwoPi * 5.0 * t)));
                filter.set(250.0 + 500.0 * p.brightness * e, 0.05);
                v = filter.lowpass(0.6 * polyBlepSaw(x, phase.increment()) + 0.8 * sine(x));
                break;
            }
            case BassSound::Plucked: break;
        }
        // Samples before the buffer's start are computed but not stored, so oscillator and filter
        // are in the right state when the audible part begins.
        if (n >= 0) out[static_cast<size_t>(n)] += static_cast<float>(velocity * e * v);
    }
    (void)rng;
}

}  // namespace

std::vector<Note> makeBassLine(Rng& rng, BassLine line, int low) {
    std::vector<Note> notes;
    for (int c = 0; c < kLoopBeats / static_cast<int>(kChordBeats); ++c) {
        double at = c * kChordBeats;
        const Chord& chord = chordAt(at);
        const Chord& next = chordAt(at + kChordBeats);
        int root = rootIn(chord, low);
        int fifth = fifthAbove(chord, root);
        switch (line) {
            case BassLine::Roots:
                notes.push_back({at, 1, root, 1});
                notes.push_back({at + 1, 1, root, 0.85});
                break;
            case BassLine::Octaves:
                for (int e = 0; e < 4; ++e)
                    notes.push_back({at + e * 0.5, 0.5, e % 2 ? root + 12 : root, e % 2 ? 0.75 : 1});
                break;
            case BassLine::RootFifth:
                notes.push_back({at, 1, root, 1});
                // Half the time the fifth stays above the root; otherwise it drops an octave if
                // that is not below low. With low 28, a fifth of 43 can become 31, but 35 stays.
                notes.push_back({at + 1, 1, rng.chance(0.5) ? fifth : fifth - 12 >= low ? fifth - 12 : fifth, 0.85});
                break;
            case BassLine::OomPah:
                notes.push_back({at, 0.5, root, 1});
                notes.push_back({at + 1, 0.5, fifth >= root + 12 ? fifth - 12 : fifth, 0.8});
                break;
            case BassLine::Walking: {
                int third = root + ((chord.tones[1] - chord.root + 12) % 12);
                int target = rootIn(next, low);
                // Approach the next root from a step above or below.
                int approach = target + (target > root ? -1 : 1);
                // The first try is a semitone from the target; if that is outside the scale, a
                // whole tone is used. In C major, going from 36 up to 43 tries 42 and settles on
                // 41. A repeated root is approached from above.
                if (!inMajorScale(approach)) approach = target + (target > root ? -2 : 2);
                notes.push_back({at, 0.5, root, 1});
                notes.push_back({at + 0.5, 0.5, third, 0.8});
                notes.push_back({at + 1, 0.5, fifth, 0.9});
                notes.push_back({at + 1.5, 0.5, approach, 0.8});
                break;
            }
            case BassLine::Syncopated:
                notes.push_back({at, 0.75, root, 1});
                notes.push_back({at + 0.75, 0.5, root, 0.75});
                notes.push_back({at + 1.5, 0.5, rng.chance(0.5) ? root + 12 : fifth, 0.85});
                break;
            case BassLine::Held: notes.push_back({at, 2, root, 1}); break;
        }
    }
    return notes;
}

void renderBass(const BassParams& params, const std::vector<Note>& notes, double articulation, double gain,
                std::vector<float>& out, Rng& rng) {
    // Starting from the first note's own pitch means it does not slide in from elsewhere.
    double previousHz = notes.empty() ? 0 : midiToHz(notes.front().midi);
    for (const auto& note : notes) {
        double hz = midiToHz(note.midi);
        if (params.sound == BassSound::Plucked) {
            ToneParams string{Tone::Pluck, 0.25 + 0.5 * params.brightness, 1.2};
            renderTone(string, note, articulation, gain * 1.2, out, rng);
        } else {
            // Converts beats to seconds, shortened or stretched by the articulation: half a beat
            // at 0.8 and 120 beats a minute is held for 0.2 seconds.
            double held = note.length * articulation * 60.0 / kBeatsPerMinute;
            renderBassNote(params, hz, params.glide > 0 ? previousHz : hz, held, gain * note.velocity,
                           beatToSample(note.start), out, rng);
        }
        previousHz = hz;
    }
}

}  // namespace gen_audio
