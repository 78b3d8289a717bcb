#include "framework_sounds.h"

#include <algorithm>
#include <cstdint>

#include "clip_arrangement.h"
#include "harmony.h"
#include "instruments.h"
#include "melody.h"
#include "mixdown.h"
#include "oscillators.h"
#include "parts.h"
#include "reverb.h"
#include "timing.h"

namespace gen_audio {
namespace {

struct Voiced {
    ToneParams tone;
    Note note;
    double gain;
};

// Effects are heard over the music, so they sit a little above it, well under full scale.
constexpr Level kEffectLevel{0.1, 0.5};

// Lets a ringing effect die away over its last `share` instead of stopping at the end.
void fadeTail(std::vector<float>& x, double share) {
    const double from = static_cast<double>(x.size()) * (1.0 - share);
    const double span = static_cast<double>(x.size()) - from;
    for (size_t i = static_cast<size_t>(from); i < x.size(); ++i)
        x[i] *= static_cast<float>(1.0 - smoothRamp((static_cast<double>(i) - from) / span));
}

std::vector<float> renderEffect(double seconds, const std::vector<Voiced>& notes, double room, uint64_t seed) {
    std::vector<float> out(static_cast<size_t>(secondsToSamples(seconds)), 0.0f);
    Rng rng(seed, 0xEFFC7);
    for (const auto& n : notes) renderTone(n.tone, n.note, 1.0, n.gain, out, rng);
    if (room > 0) addRoom(out, room);
    fadeTail(out, 0.3);
    finishLoop({&out}, kEffectLevel);
    return out;
}

// A soft wooden tick, high enough to cut through the music, over in a tenth of a second.
std::vector<float> buttonClick() {
    const ToneParams wood{Tone::Marimba, 0.3, 0.35, 0.0, 0.0};
    return renderEffect(0.12, {{wood, {0, 0.125, 91, 1.0}, 1.0}}, 0.0, 1);
}

// Two quick rising notes (E, G) on a kalimba: a small "done" for every tap that fills.
std::vector<float> regionColored() {
    const ToneParams kalimba{Tone::Kalimba, 0.5, 0.5, 0.0, 0.0};
    return renderEffect(0.45, {{kalimba, {0, 0.25, 88, 0.85}, 1.0}, {kalimba, {0.25, 0.5, 91, 1.0}, 1.0}}, 0.15, 2);
}

// A bell sparkle up the C major chord.
std::vector<float> hintUsed() {
    const ToneParams bell{Tone::Bell, 0.25, 0.7, 0.0, 0.0};
    std::vector<Voiced> notes;
    const int pitches[] = {79, 84, 88, 91};
    for (int i = 0; i < 4; ++i) notes.push_back({bell, {i * 0.25, 0.5, pitches[i], 0.75 + 0.08 * i}, 1.0});
    return renderEffect(1.0, notes, 0.25, 3);
}

// A short fanfare: a music-box run up the chord onto a held C, with a pad and a bell.
std::vector<float> levelCompleted() {
    const ToneParams box{Tone::MusicBox, 0.5, 0.8, 0.0, 0.0};
    const ToneParams pad{Tone::Pad, 0.35, 1.0, 0.0, 8.0};
    const ToneParams bell{Tone::Bell, 0.35, 1.0, 0.0, 0.0};
    std::vector<Voiced> notes = {
        {box, {0.0, 0.5, 72, 0.8}, 1.0},  {box, {0.5, 0.5, 76, 0.85}, 1.0}, {box, {1.0, 0.5, 79, 0.9}, 1.0},
        {box, {1.5, 2.5, 84, 1.0}, 1.0},  {bell, {1.5, 2.0, 91, 0.6}, 0.5}, {pad, {1.5, 2.0, 60, 0.8}, 0.35},
        {pad, {1.5, 2.0, 64, 0.8}, 0.35}, {pad, {1.5, 2.0, 67, 0.8}, 0.35},
    };
    return renderEffect(2.6, notes, 0.3, 4);
}

struct Stem {
    std::vector<float> samples;
    double rms, pan, room;
};

void play(const ToneParams& tone, std::vector<Note> notes, double offsetBeats, double gain, std::vector<float>& out,
          Rng& rng) {
    for (auto& n : notes) {
        n.start += offsetBeats;
        renderTone(tone, n, 1.0, gain, out, rng);
    }
}

// The calm loop under the coloring screens: held pad chords, a soft electric-piano
// arpeggio and bass, and from the second loop a gentle flute phrase with its answer.
// No drums. Eight bars; what rings past the end is folded onto the start.
std::vector<std::vector<float>> calmMusic() {
    Rng rng(5, 0xCA1);
    const size_t loopLength = static_cast<size_t>(kMusicLoops) * kLoopSamples;
    const size_t length = loopLength + kSampleRate;
    Stem pad{std::vector<float>(length), 0.06, 0.0, 0.5};
    Stem keys{std::vector<float>(length), 0.04, -0.4, 0.5};
    Stem bass{std::vector<float>(length), 0.055, 0.0, 0.0};
    Stem flute{std::vector<float>(length), 0.045, 0.3, 0.45};

    const ToneParams padTone{Tone::Pad, 0.25, 1.0, 0.0, 7.0};
    const ToneParams keysTone{Tone::ElectricPiano, 0.2, 1.0, 0.0, 0.0};
    const ToneParams bassTone{Tone::ElectricPiano, 0.1, 1.2, 0.0, 0.0};
    const ToneParams fluteTone{Tone::Flute, 0.3, 1.0, 0.12, 0.0};

    std::vector<Note> chords;
    for (const auto& hit : makeChordHits(64, {0}, kChordBeats)) chords.insert(chords.end(), hit.begin(), hit.end());
    std::vector<Note> roots;
    for (int c = 0; c < kLoopBeats / static_cast<int>(kChordBeats); ++c)
        roots.push_back({c * kChordBeats, kChordBeats, 36 + chordAt(c * kChordBeats).root, 0.9});
    const std::vector<Note> arpeggio = makeArpeggio(60, 2, ArpeggioOrder::UpDown);
    MelodyShape shape;
    shape.low = 67;
    shape.high = 81;
    shape.busy = 0.15;
    shape.allowSixteenths = false;
    Rng callRng(11, 0xF1), answerRng(12, 0xF1);
    const std::vector<Note> call = makeMelody(callRng, shape), answer = makeMelody(answerRng, shape);

    for (int loop = 0; loop < kMusicLoops; ++loop) {
        const double at = loop * kLoopBeats;
        play(padTone, chords, at, 1.0, pad.samples, rng);
        play(bassTone, roots, at, 1.0, bass.samples, rng);
        if (loop > 0) play(keysTone, arpeggio, at, 1.0, keys.samples, rng);
        if (loop > 0) play(fluteTone, loop == 2 ? answer : call, at, 1.0, flute.samples, rng);
    }

    std::vector<float> left(length), right(length), send(length, 0.0f);
    for (Stem* stem : {&pad, &keys, &bass, &flute}) {
        normaliseRms(stem->samples, stem->rms);
        addPanned(stem->samples, 1.0, stem->pan, left, right);
        for (size_t i = 0; i < length; ++i) send[i] += static_cast<float>(stem->room) * stem->samples[i];
    }
    std::vector<float> wetLeft, wetRight;
    reverb(send, ReverbSettings{0.85, 0.45}, wetLeft, wetRight);
    for (size_t i = 0; i < length; ++i) {
        left[i] += 0.4f * wetLeft[i];
        right[i] += 0.4f * wetRight[i];
    }
    wrapTail(left, loopLength);
    wrapTail(right, loopLength);
    // As quiet as the character tracks: the effects play over it.
    finishLoop({&left, &right}, Level{0.07, 0.3});
    return {left, right};
}

}  // namespace

const std::vector<std::string>& frameworkSoundIds() {
    static const std::vector<std::string> ids = {"region-colored", "level-completed", "hint-used", "button-click",
                                                 "music"};
    return ids;
}

std::vector<std::vector<float>> renderFrameworkSound(int index) {
    switch (index) {
        case 0: return {regionColored()};
        case 1: return {levelCompleted()};
        case 2: return {hintUsed()};
        case 3: return {buttonClick()};
        default: return calmMusic();
    }
}

}  // namespace gen_audio
