#include "music_arrangement.h"

#include "clip_arrangement.h"
#include "mixdown.h"
#include "parts.h"
#include "reverb.h"
#include "timing.h"

namespace gen_audio {
namespace {

constexpr int kMusicSetBase = 100000;  // music styles are drawn apart from the clip sets
constexpr size_t kTail = kSampleRate;  // ringing past the end, folded back onto the start

// Chord accompaniment: the set's tone playing the chords, or a pad when that tone is
// already the lead.
SetStyle chordStyle(const SetStyle& base, Rng& rng) {
    SetStyle s = base;
    s.melodyMode = MelodyMode::Chords;
    static const std::vector<Tone> comp = {Tone::Pad, Tone::ElectricPiano, Tone::Organ, Tone::Pluck};
    s.tone.kind = rng.pick(comp);
    s.melodyShape.low = 55;
    if (s.tone.kind == Tone::Pad) s.chordRhythm = {0};
    return s;
}

SetStyle counterStyle(const SetStyle& base, Rng& rng) {
    SetStyle s = base;
    s.melodyMode = MelodyMode::Arpeggio;
    static const std::vector<Tone> sparkle = {Tone::MusicBox, Tone::Bell, Tone::Kalimba, Tone::Marimba};
    s.tone = {rng.pick(sparkle), 0.5, 1.0, 0.0, 0.0};
    s.melodyShape.low = 72;
    s.arpeggioPerBeat = 2;
    return s;
}

struct Stem {
    std::vector<float> samples;
    double rms;   // level in the mix
    double pan;   // -1 .. 1
    double room;  // reverb send, relative to the stem's RMS
};

}  // namespace

StereoTrack renderMusicTrack(int track) {
    Rng rng(static_cast<uint64_t>(track) + 7, 0x3051C);
    SetStyle lead = styleForSet(kMusicSetBase + track);
    if (lead.melodyMode != MelodyMode::Lead) lead.melodyMode = MelodyMode::Lead;
    if (!sustains(lead.tone.kind) && rng.chance(0.4)) lead.tone.kind = Tone::Flute;
    const SetStyle chords = chordStyle(lead, rng);
    const SetStyle counter = counterStyle(lead, rng);
    const bool choir = rng.chance(0.35);
    SetStyle voices = lead;
    voices.voiceMode = VoiceMode::Pad;
    voices.singer.articulation = 0.97;  // held chords glide into each other

    const size_t length = static_cast<size_t>(kMusicLoops) * kLoopSamples + kTail;
    // Levels: the tune and the chords carry the track; drums and bass support them.
    Stem drums{std::vector<float>(length), 0.085, 0.0, 0.0};
    Stem bass{std::vector<float>(length), 0.08, 0.0, 0.0};
    Stem comp{std::vector<float>(length), 0.06, -0.35, 0.45};
    Stem melody{std::vector<float>(length), 0.08, 0.25, 0.35};
    Stem sparkle{std::vector<float>(length), 0.04, -0.55, 0.5};
    Stem choirStem{std::vector<float>(length), 0.05, 0.1, 0.6};

    // The lead plays one phrase in loops 2 and 4 and an answer in loop 3.
    const uint64_t phraseSeed = static_cast<uint64_t>(track) * 31 + 5;
    for (int loop = 0; loop < kMusicLoops; ++loop) {
        PartOptions o;
        o.offsetBeats = loop * kLoopBeats;
        o.lastLoop = false;  // notes ring on across loops; the end folds onto the start
        o.lightDrums = loop == 0;
        o.drumFill = loop == kMusicLoops - 1 || loop == 1;
        Rng loopRng(phraseSeed + static_cast<uint64_t>(loop), 0xB1);
        renderBeat(lead, loopRng, o, drums.samples);
        renderBassPart(lead, loopRng, o, bass.samples);
        renderMelodyPart(chords, loopRng, o, comp.samples);
        if (loop > 0) {
            Rng phrase(phraseSeed + (loop == 2 ? 1000 : 0), 0xF4);
            renderMelodyPart(lead, phrase, o, melody.samples);
        }
        if (loop >= 2) renderMelodyPart(counter, loopRng, o, sparkle.samples);
        if (choir && loop == kMusicLoops - 1) renderVoicePart(voices, loopRng, o, choirStem.samples);
    }

    StereoTrack out{std::vector<float>(length), std::vector<float>(length)};
    std::vector<float> send(length, 0.0f);
    for (Stem* stem : {&drums, &bass, &comp, &melody, &sparkle, &choirStem}) {
        bool silent = true;
        for (float s : stem->samples)
            if (s != 0.0f) {
                silent = false;
                break;
            }
        if (silent) continue;
        normaliseRms(stem->samples, stem->rms);
        addPanned(stem->samples, 1.0, stem->pan, out.left, out.right);
        for (size_t i = 0; i < length; ++i) send[i] += static_cast<float>(stem->room) * stem->samples[i];
    }
    std::vector<float> wetLeft, wetRight;
    reverb(send, ReverbSettings{0.8, 0.4}, wetLeft, wetRight);
    for (size_t i = 0; i < length; ++i) {
        out.left[i] += 0.35f * wetLeft[i];
        out.right[i] += 0.35f * wetRight[i];
    }
    wrapTail(out.left, static_cast<size_t>(kMusicLoops) * kLoopSamples);
    wrapTail(out.right, static_cast<size_t>(kMusicLoops) * kLoopSamples);
    // Quieter than the clips: the music sits under the character's voice.
    finishLoop({&out.left, &out.right}, Level{0.07, 0.3});
    return out;
}

}  // namespace gen_audio
