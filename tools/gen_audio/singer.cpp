/*
 * Sings a line of notes in two passes over shared arrays. The first pass walks the notes and
 * writes voicing level, breath and tract shape per 32-sample block, pitch per sample, and a list
 * of consonant bursts. The second pass reads those arrays and adds up harmonics of the pitch, each
 * weighted by the tract, plus filtered noise for breath and bursts. A note reads what the previous
 * one left in the arrays in order to join it smoothly, so the notes must come in order of start
 * time.
 */
#include "singer.h"

#include <algorithm>
#include <cmath>

#include "filters.h"
#include "oscillators.h"
#include "timing.h"

namespace gen_audio {
namespace {

constexpr size_t kBlock = 32;             // control rate: formants and levels update every 32 samples
constexpr double kTopHarmonicHz = 10000;  // harmonics above carry almost nothing through the tract
constexpr double kRelease = 0.06;
// Has to stay below kRelease: a legato note picks up the level and pitch of the previous note's
// release, which must still be sounding when the new note starts.
constexpr double kLegatoGap = 0.035;  // seconds; a shorter gap joins two notes

struct Control {
    double level = 0;    // voicing amplitude 0..1
    double breath = 0;   // breath noise amount
    FormantSet tract{};  // current formants
};

// The frequencies move by equal ratios: halfway from 400 to 1600 Hz is 800 Hz, not 1000. This
// needs non-zero frequencies in a. Bandwidths move linearly.
FormantSet blend(const FormantSet& a, const FormantSet& b, double x) {
    FormantSet out;
    for (int i = 0; i < kFormants; ++i) {
        out.hz[i] = a.hz[i] * std::pow(b.hz[i] / a.hz[i], x);  // glide evenly in pitch terms
        out.bandwidth[i] = a.bandwidth[i] + (b.bandwidth[i] - a.bandwidth[i]) * x;
    }
    return out;
}

FormantSet scaled(const FormantSet& f, double scale) {
    FormantSet out = f;
    for (auto& hz : out.hz) hz *= scale;
    return out;
}

// Magnitude of a cascade of two-pole resonators with unit gain at 0 Hz.
double tractGain(const FormantSet& tract, double f0, double hz) {
    // At its own centre frequency each resonator has gain F / B, so 1370 Hz with a 120 Hz
    // bandwidth gives about 11.4.
    double g = 1.0;
    for (int i = 0; i < kFormants; ++i) {
        double F = tract.hz[i];
        double B = tract.bandwidth[i];
        // For example, at f0 = 523 Hz a first formant of 370 Hz is raised to about 576 Hz and its
        // bandwidth widened from 95 to about 131 Hz. Otherwise the fundamental would lie above the
        // resonance and lose level.
        if (i == 0) {
            F = std::max(F, 1.1 * f0);  // singers lift the first formant above a high pitch
            B = std::max(B, 0.25 * f0);
        }
        double F2 = F * F;
        double d = F2 - hz * hz;
        g *= F2 / std::sqrt(d * d + B * B * hz * hz);
    }
    return g;
}

struct Burst {
    long at;
    double hz;
};

}  // namespace

void renderSinging(const SingerParams& singer, const std::vector<SungNote>& line, double gain, std::vector<float>& out,
                   Rng& rng) {
    const size_t n = out.size();
    // The second pass reads the control at both ends of a block, so one entry past the last
    // started block is needed. With n = 100, blocks 0 to 3 are rendered and block 3 reads entry 4.
    const size_t blocks = n / kBlock + 2;
    std::vector<Control> control(blocks);
    std::vector<double> pitch(n, 0.0);  // MIDI pitch per sample, 0 = unvoiced
    std::vector<Burst> bursts;
    // Gives silent blocks a valid tract too, because the breath filters take their centre
    // frequencies from every block.
    for (auto& c : control) c.tract = scaled(vowelFormants(Vowel::A), singer.formantScale);

    double previousEnd = -1.0;  // seconds
    for (const auto& sung : line) {
        const Note& note = sung.note;
        const ConsonantShape& cons = consonantShape(sung.syllable.consonant);
        const bool stop = cons.burstHz > 0;
        const double written = note.length * singer.articulation * 60.0 / kBeatsPerMinute;
        // Short notes get quicker consonants so the vowel still sounds.
        const double quick = std::clamp(written / 0.3, 0.5, 1.0);
        // Singers put the consonant just before the beat, so the vowel lands on it.
        const double nominal = note.start * 60.0 / kBeatsPerMinute;
        // An L on beat 1 (0.5 s) at full length starts at 0.455 s. A note at time 0 cannot start
        // earlier, so its vowel comes late instead. held grows by the same lead, which leaves the
        // end of the note where it was.
        const double start = std::max(0.0, nominal - cons.hold * quick);
        const double held = written + (nominal - start);
        const bool legato = previousEnd >= 0 && start - previousEnd < kLegatoGap;
        const double preRamp = 0.012;
        // A legato note first spends 12 ms moving from the previous tract into the consonant, and
        // the hold is extended by that time so the consonant itself is not shortened.
        const double hold = cons.hold * quick + (legato ? preRamp : 0.0);
        const double transition = cons.transition * quick;

        const size_t firstBlock = static_cast<size_t>(secondsToSamples(start)) / kBlock;
        // Copied before the loop below overwrites these blocks. It holds whatever the previous
        // note wrote at this point, usually part of its release.
        const Control before = control[std::min(firstBlock, blocks - 1)];
        const FormantSet vowel = scaled(vowelFormants(sung.syllable.vowel), singer.formantScale);
        const FormantSet from = sung.syllable.consonant == Consonant::None ? (legato ? before.tract : vowel)
                                                                           : scaled(cons.formants, singer.formantScale);
        const double startLevel = legato ? before.level : 0.0;

        for (size_t b = firstBlock; b < blocks; ++b) {
            double t = static_cast<double>(b * kBlock) / kSampleRate - start;
            if (t < 0) continue;
            if (t > held + kRelease) break;
            Control c;
            // Note envelope: rise (from the previous level when legato), hold, release.
            double attack = legato ? 0.03 : 0.025;
            c.level = t < attack ? startLevel + (1.0 - startLevel) * smoothRamp(t / attack) : 1.0;
            if (t > held) c.level *= 1.0 - smoothRamp((t - held) / kRelease);
            // Consonant: dip to its level and shape, then open into the vowel.
            double consonantLevel = sung.syllable.consonant == Consonant::None ? 1.0 : cons.level;
            double m;
            if (legato && t < preRamp) {
                m = 1.0 + (consonantLevel - 1.0) * smoothRamp(t / preRamp);
                c.tract = blend(before.tract, from, smoothRamp(t / preRamp));
            } else if (t < hold) {
                m = consonantLevel;
                c.tract = from;
            } else {
                double x = smoothRamp((t - hold) / std::max(transition, 1e-3));
                m = consonantLevel + (1.0 - consonantLevel) * x;
                c.tract = blend(from, vowel, x);
            }
            c.level *= m;
            c.breath = singer.breath * (stop && t > hold && t < hold + 0.03 ? 3.0 : 1.0);
            control[b] = c;
        }
        if (stop)
            bursts.push_back({static_cast<long>(secondsToSamples(start + hold)), cons.burstHz * singer.formantScale});

        // Pitch: slide from the previous note when legato, else a small scoop up into the note.
        const long s0 = static_cast<long>(secondsToSamples(start));
        const long s1 = std::min<long>(static_cast<long>(n),
                                       static_cast<long>(secondsToSamples(start + held + kRelease)));
        const double target = note.midi;
        // Reads the pitch the previous note left at this sample, vibrato included, so a slur
        // starts without a jump. It must run before the loop that overwrites the array.
        const double from0 = legato && s0 < static_cast<long>(n) && pitch[static_cast<size_t>(s0)] > 0
                                 ? pitch[static_cast<size_t>(s0)]
                                 : target - singer.scoop;
        const double slide = legato ? singer.glide : 0.07;
        for (long s = s0; s < s1; ++s) {
            double t = (s - s0) / static_cast<double>(kSampleRate);
            double p = from0 + (target - from0) * smoothRamp(t / slide);
            // The vibrato fades in from 0.16 s to 0.41 s into the note. Its phase follows the
            // absolute sample index, so it runs on evenly across joined notes.
            double vib = singer.vibratoDepth * smoothRamp((t - 0.16) / 0.25) *
                         std::sin(kTwoPi * singer.vibratoRate * s / kSampleRate);
            pitch[static_cast<size_t>(s)] = p + vib;
        }
        previousEnd = start + held;
    }

    // Slow random drift of a few cents, smoothed, so long notes are not machine-steady.
    std::vector<double> drift(blocks);
    {
        OnePole smooth;
        smooth.set(3.0 * kBlock);  // runs once per block: ~3 Hz wander
        for (auto& d : drift) d = 0.08 * smooth.process(rng.noise() * 3.0);
    }

    // Harmonic levels at a block boundary.
    auto harmonicLevels = [&](size_t b, double f0, std::vector<double>& levels) {
        levels.assign(levels.size(), 0.0);
        if (control[b].level <= 0 || f0 <= 0) return;
        size_t count = std::min(levels.size(), static_cast<size_t>(kTopHarmonicHz / f0));
        for (size_t k = 1; k <= count; ++k)
            levels[k - 1] = control[b].level * std::pow(static_cast<double>(k), -singer.tilt) *
                            tractGain(control[b].tract, f0, f0 * static_cast<double>(k));
    };

    // 80 harmonics reach 10 kHz for any pitch from 125 Hz up; MIDI 48 at 130.8 Hz uses 76. Lower
    // notes are cut off by this limit instead.
    const size_t maxHarmonics = 80;
    std::vector<double> a0(maxHarmonics), a1(maxHarmonics);
    BandPass breathLow, breathHigh, burstBand;
    double phase = 0.0;
    double fullRms = 0.0;  // voiced level at full voicing, for scaling breath and bursts
    size_t nextBurst = 0;
    // Far enough in the past that no burst sounds before the first one is triggered.
    long burstStart = -1000000;
    auto f0At = [&](size_t s, size_t b) {
        double p = pitch[std::min(s, n - 1)];
        return p > 0 ? midiToHz(p + drift[b]) : 0.0;
    };
    for (size_t b = 0; b + 1 < blocks && b * kBlock < n; ++b) {
        double f0a = f0At(b * kBlock, b);
        double f0b = f0At((b + 1) * kBlock, b + 1);
        // If one end of the block is unvoiced, the pitch of the other end is used for both, so the
        // levels can still be interpolated across the block.
        harmonicLevels(b, f0a > 0 ? f0a : f0b, a0);
        harmonicLevels(b + 1, f0b > 0 ? f0b : f0a, a1);
        double rms = 0;
        for (double a : a0) rms += a * a;
        rms = std::sqrt(rms / 2);
        // Dividing by the level gives the loudness at full voicing. The value is kept while the
        // level is 0.3 or less, so breath and bursts keep their reference when a stop nearly mutes
        // the voice.
        if (control[b].level > 0.3) fullRms = rms / control[b].level;
        breathLow.set(control[b].tract.hz[1], 3.0);
        breathHigh.set(control[b].tract.hz[2], 3.0);
        for (size_t i = 0; i < kBlock; ++i) {
            size_t s = b * kBlock + i;
            if (s >= n) break;
            double f0 = pitch[s] > 0 ? midiToHz(pitch[s] + drift[b]) : 0.0;
            double x = static_cast<double>(i) / kBlock;
            double v = 0.0;
            if (f0 > 0) {
                // The phase is never reset between blocks or notes, so the waveform stays
                // continuous when the pitch changes.
                phase += f0 / kSampleRate;
                phase -= std::floor(phase);
                // Each further harmonic comes from sin((k+1)x) = 2 cos(x) sin(kx) - sin((k-1)x),
                // which needs one sine and one cosine per sample instead of one sine per harmonic.
                // For x = 30 degrees: 1.732 * 0.5 - 0 = 0.866, the sine of 60 degrees.
                double s1 = std::sin(kTwoPi * phase), c2 = 2.0 * std::cos(kTwoPi * phase);
                double prev = 0.0, cur = s1;
                size_t count = std::min(maxHarmonics, static_cast<size_t>(kTopHarmonicHz / f0));
                for (size_t k = 0; k < count; ++k) {
                    v += (a0[k] + (a1[k] - a0[k]) * x) * cur;
                    double next = c2 * cur - prev;
                    prev = cur;
                    cur = next;
                }
            }
            double level = control[b].level + (control[b + 1].level - control[b].level) * x;
            double noise = rng.noise();
            v += fullRms * level * control[b].breath * (breathLow.process(noise) + 0.7 * breathHigh.process(noise));
            // Bursts are consumed in list order, which matches time order only if the notes were
            // sorted. A new burst retunes the shared filter and restarts the 30 ms window.
            if (nextBurst < bursts.size() && static_cast<long>(s) >= bursts[nextBurst].at) {
                burstBand.set(bursts[nextBurst].hz, 1.5);
                burstStart = static_cast<long>(s);
                ++nextBurst;
            }
            double sinceBurst = (static_cast<long>(s) - burstStart) / static_cast<double>(kSampleRate);
            if (sinceBurst < 0.03)
                v += 0.5 * fullRms * percussive(sinceBurst, 0.007, 0.0005) * burstBand.process(noise);
            out[s] += static_cast<float>(gain * v);
        }
    }
}

}  // namespace gen_audio
