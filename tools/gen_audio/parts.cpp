/*
 * Turns a style into notes and renders them into the caller's buffer, one function per layer. The
 * pitched layers share an order: write the notes in beats from the loop start, shorten them if
 * this is the last loop, then shift them to the loop's place in the track. Random choices come
 * from the caller's generator, so layers that share one depend on the order in which they are
 * called.
 */
#include "parts.h"

#include <algorithm>
#include <cmath>

#include "harmony.h"
#include "timing.h"

namespace gen_audio {
namespace {

// Shortens notes that would still sound at the loop end, so their release fits inside.
void endInsideLoop(std::vector<Note>& notes, double releaseBeats) {
    // The limit counts from the loop start, so this has to run before `shift`. With a release of
    // 0.15, a note starting one beat before the end keeps at most 0.85 beats.
    for (auto& n : notes) n.length = std::min(n.length, kLoopBeats - releaseBeats - n.start);
}

void shift(std::vector<Note>& notes, double beats) {
    for (auto& n : notes) n.start += beats;
}

std::vector<SungNote> withSyllables(const std::vector<Note>& notes, const std::vector<Syllable>& lyrics) {
    std::vector<SungNote> line;
    // Syllables repeat when the notes outnumber them: with three, the fourth note sings the first
    // again. `lyrics` must not be empty when there are notes, or the modulo divides by zero.
    for (size_t i = 0; i < notes.size(); ++i) line.push_back({notes[i], lyrics[i % lyrics.size()]});
    return line;
}

// Rhythms (offset, length) inside one two-beat chord for backing vocals.
const std::vector<std::vector<std::pair<double, double>>>& backingRhythms() {
    // Each rhythm starts at offset 0 and fills the two beats without gaps, such as 0.75 + 0.75 +
    // 0.5.
    static const std::vector<std::vector<std::pair<double, double>>> all = {
        {{0, 1}, {1, 0.5}, {1.5, 0.5}},
        {{0, 0.5}, {0.5, 0.5}, {1, 1}},
        {{0, 1.5}, {1.5, 0.5}},
        {{0, 0.75}, {0.75, 0.75}, {1.5, 0.5}},
    };
    return all;
}

}  // namespace

void normaliseRms(std::vector<float>& samples, double target) {
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    double rms = std::sqrt(sum / std::max<size_t>(1, samples.size()));
    // Silent or empty input stays as it is, since no gain could bring it to the target. Otherwise
    // an RMS of 0.2 with target 0.05 gives a gain of 0.25.
    if (rms <= 0) return;
    float g = static_cast<float>(target / rms);
    for (auto& s : samples) s *= g;
}

void renderBeat(const SetStyle& style, Rng& rng, const PartOptions& o, std::vector<float>& out) {
    // A fill needs the consent of both the style and this loop's options.
    auto hits = makeDrumPattern(rng, style.groove, style.drumFill && o.drumFill, o.lightDrums);
    for (const auto& h : hits)
        renderDrum(h.drum, style.kit, h.velocity, beatToSample(h.beat + o.offsetBeats), out, rng);
}

void renderBassPart(const SetStyle& style, Rng& rng, const PartOptions& o, std::vector<float>& out) {
    auto notes = makeBassLine(rng, style.bassLine, style.bassLow);
    if (o.lastLoop) endInsideLoop(notes, 0.15);
    shift(notes, o.offsetBeats);
    renderBass(style.bass, notes, style.bassLine == BassLine::Held ? 0.97 : 0.85, 1.0, out, rng);
}

// Only the lead mode passes `rng` to the note writing; arpeggios and chords take their notes from
// the style alone.
void renderMelodyPart(const SetStyle& style, Rng& rng, const PartOptions& o, std::vector<float>& out) {
    const bool sustained = sustains(style.tone.kind);
    std::vector<std::vector<Note>> voices;  // each inner list sounds as one line
    switch (style.melodyMode) {
        case MelodyMode::Lead: voices.push_back(makeMelody(rng, style.melodyShape)); break;
        case MelodyMode::Arpeggio:
            voices.push_back(makeArpeggio(style.melodyShape.low, style.arpeggioPerBeat, style.arpeggioOrder));
            break;
        case MelodyMode::Chords: {
            double hold = sustained ? 0.45 : 0.5;
            // The chords centre 7 semitones above the low end of the range: a low of 55 gives 62.
            auto hits = makeChordHits(style.melodyShape.low + 7, style.chordRhythm, hold);
            std::vector<Note> all;
            for (const auto& hit : hits) {
                // Plucked chords are strummed: each string a little after the previous one.
                for (size_t i = 0; i < hit.size(); ++i) {
                    Note n = hit[i];
                    // The delay grows with the index, so the third note starts 0.06 beats after
                    // the first.
                    if (style.tone.kind == Tone::Pluck) n.start += 0.03 * static_cast<double>(i);
                    n.velocity *= 0.6;
                    all.push_back(n);
                }
            }
            voices.push_back(all);
            break;
        }
    }
    for (auto& notes : voices) {
        if (o.lastLoop) endInsideLoop(notes, sustained ? 0.2 : 0.05);
        shift(notes, o.offsetBeats);
        for (const auto& n : notes) renderTone(style.tone, n, sustained ? 0.92 : 1.0, 1.0, out, rng);
    }
}

void renderVoicePart(const SetStyle& style, Rng& rng, const PartOptions& o, std::vector<float>& out) {
    const MelodyShape& shape = style.voiceShape;
    // One singer's part, with its own loudness and a factor on the style's formant scale.
    struct Line {
        std::vector<Note> notes;
        double gain;
        double formantScale;
    };
    std::vector<Line> lines;
    switch (style.voiceMode) {
        case VoiceMode::Lead:
        case VoiceMode::Scat: lines.push_back({makeMelody(rng, shape), 1.0, 1.0}); break;
        case VoiceMode::Backing: {
            const auto& rhythm = rng.pick(backingRhythms());
            Line top{{}, 1.0, 1.0}, under{{}, 0.7, 0.96};
            // Starts just above the middle of the range: 60 to 79 gives 69 + 2 = 71. Each chord
            // then searches from the previous pitch, which keeps the steps between chords small.
            int pitch = (shape.low + shape.high) / 2 + 2;
            for (int c = 0; c < kLoopBeats / static_cast<int>(kChordBeats); ++c) {
                double at = c * kChordBeats;
                const Chord& chord = chordAt(at);
                pitch = nearestChordTone(chord, pitch);
                int lower = nearestChordTone(chord, pitch - 3);
                // The lower voice has to stay under the top one, so a result at or above it is
                // searched again from one semitone further down.
                if (lower >= pitch) lower = nearestChordTone(chord, pitch - 4);
                for (auto [offset, length] : rhythm) {
                    // The note on the chord change is accented; the others sing at 0.8.
                    top.notes.push_back({at + offset, length, pitch, offset == 0 ? 1.0 : 0.8});
                    under.notes.push_back({at + offset, length, lower, offset == 0 ? 1.0 : 0.8});
                }
            }
            lines.push_back(top);
            lines.push_back(under);
            break;
        }
        case VoiceMode::Pad: {
            // A little choir: the three chord tones held for each chord.
            std::array<int, 3> voicing = {shape.low + 4, shape.low + 7, shape.low + 12};
            Line parts[3] = {{{}, 0.75, 1.03}, {{}, 0.75, 0.97}, {{}, 1.0, 1.0}};
            for (int c = 0; c < kLoopBeats / static_cast<int>(kChordBeats); ++c) {
                double at = c * kChordBeats;
                // The previous voicing is the starting point for the next chord, so the three
                // singers move on from where they are. A low of 60 starts them from 64, 67 and 72.
                voicing = voiceChord(chordAt(at), voicing);
                for (int v = 0; v < 3; ++v)
                    parts[v].notes.push_back({at, kChordBeats, voicing[static_cast<size_t>(v)], 1.0});
            }
            for (auto& p : parts) lines.push_back(p);
            break;
        }
    }
    for (auto& line : lines) {
        if (o.lastLoop) endInsideLoop(line.notes, 0.2);
        shift(line.notes, o.offsetBeats);
        // Works on a copy, because scaling the style's singer in place would carry one line's
        // factor into the next.
        SingerParams singer = style.singer;
        singer.formantScale *= line.formantScale;
        renderSinging(singer, withSyllables(line.notes, style.syllables), line.gain, out, rng);
    }
}

}  // namespace gen_audio
