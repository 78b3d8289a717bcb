/*
 * Composes the note lists for one two-bar loop: a melody, an arpeggio or a series of chord hits. A
 * melody gets its rhythm first, as a call and an answer, and then its pitches in time order,
 * because each is chosen from the one before. Chords come from harmony.h by beat, so all three
 * follow the same changes. Only the melody is random, and it depends on the order in which the Rng
 * is drawn.
 */
#include "melody.h"

#include <algorithm>
#include <array>

#include "harmony.h"
#include "timing.h"

namespace gen_audio {
namespace {

// The notes of a cell fill its beat without a gap or overlap, and barRhythm relies on that to tile
// the bar.
struct Cell {
    std::vector<std::pair<double, double>> notes;  // offset, length within the beat
    bool needsSixteenths = false;
};

const std::vector<Cell>& cells() {
    static const std::vector<Cell> all = {
        {{{0, 1}}},
        {{{0, .5}, {.5, .5}}},
        {{{0, .75}, {.75, .25}}, true},
        {{{0, .25}, {.25, .25}, {.5, .5}}, true},
        {{{0, .5}, {.5, .25}, {.75, .25}}, true},
    };
    return all;
}

// Rhythm of one bar as (start, length) pairs, starting at `bar` * 4 beats.
std::vector<std::pair<double, double>> barRhythm(Rng& rng, const MelodyShape& shape, int bar, bool endsPhrase) {
    std::vector<std::pair<double, double>> out;
    for (int beat = 0; beat < kBeatsPerBar; ++beat) {
        double at = bar * kBeatsPerBar + beat;
        bool last = beat == kBeatsPerBar - 1;
        // A phrase ends on a held note: two beats if the sound sustains, else one.
        if (endsPhrase && beat == 2 && shape.allowHeldNotes && rng.chance(0.6)) {
            out.push_back({at, 2.0});
            break;
        }
        if (endsPhrase && last) {
            out.push_back({at, 1.0});
            break;
        }
        // Held notes start only on beats 0 and 2, so none crosses the middle of the bar, where
        // makeMelody joins two rhythms. With `busy` at 0.4 the chance is 0.15.
        if (shape.allowHeldNotes && beat % 2 == 0 && rng.chance(0.25 * (1.0 - shape.busy))) {
            out.push_back({at, 2.0});
            // Together with the loop's own step this skips the beat that the held note already
            // covers.
            ++beat;
            continue;
        }
        const Cell* cell = &cells()[0];
        if (rng.chance(shape.busy)) {
            // Redraws until the cell is allowed. Cell 1, two half-beat notes, needs no sixteenths,
            // so the loop can end; keep at least one such cell after index 0.
            do {
                cell = &cells()[static_cast<size_t>(rng.range(1, static_cast<int>(cells().size()) - 1))];
            } while (cell->needsSixteenths && !shape.allowSixteenths);
        }
        for (auto [offset, length] : cell->notes) out.push_back({at + offset, length});
    }
    return out;
}

// Moves by whole octaves, so the pitch class survives: with a range of 60..72, 75 becomes 63. The
// range must span at least 11 semitones for every pitch class to have a place in it.
int clampInto(int midi, const MelodyShape& shape) {
    while (midi < shape.low) midi += 12;
    while (midi > shape.high) midi -= 12;
    return midi;
}

// Next pitch: a chord tone on a chord change, otherwise a small pentatonic step.
int nextPitch(Rng& rng, const MelodyShape& shape, int previous, double start) {
    const Chord& chord = chordAt(start);
    // Starts are multiples of a quarter beat, which a double holds exactly, so comparing with ==
    // works.
    bool onChange = std::fmod(start, kChordBeats) == 0.0;
    if (onChange) {
        // The range must contain a chord tone, since the code below indexes this list without
        // checking for an empty one.
        auto tones = chordNotesBetween(chord, shape.low, shape.high);
        // Prefer the tones nearest the previous note; sometimes leap to another one.
        std::sort(tones.begin(), tones.end(),
                  [&](int a, int b) { return std::abs(a - previous) < std::abs(b - previous); });
        size_t choice = rng.chance(0.7) ? 0 : std::min<size_t>(tones.size() - 1, static_cast<size_t>(rng.range(1, 2)));
        // A leap wider than a fifth is hard to sing; take the nearest tone instead.
        if (std::abs(tones[choice] - previous) > 7) choice = 0;
        return tones[choice];
    }
    auto scale = notesBetween(shape.low, shape.high, &inPentatonic);
    // A chord tone such as F is not in the pentatonic scale, so this finds the next scale note
    // above it: from 65 the walk starts at 67. Past the last scale note the index equals the size,
    // and the clamp below brings it back.
    auto here = std::lower_bound(scale.begin(), scale.end(), previous);
    int index = static_cast<int>(here - scale.begin());
    // Repeated entries act as weights: a single step up or down has 2 chances in 7 each, a repeat
    // or a double step 1 in 7 each.
    static const std::array<int, 7> steps = {-2, -1, -1, 0, 1, 1, 2};
    int step = steps[static_cast<size_t>(rng.range(0, 6))];
    // Drift back towards the middle of the range so lines do not stick to an edge.
    int centre = (shape.low + shape.high) / 2;
    if (previous > centre + 5 && step > 0) step = -step;
    if (previous < centre - 5 && step < 0) step = -step;
    index = std::clamp(index + step, 0, static_cast<int>(scale.size()) - 1);
    return scale[static_cast<size_t>(index)];
}

}  // namespace

std::vector<Note> makeMelody(Rng& rng, const MelodyShape& shape) {
    auto first = barRhythm(rng, shape, 0, false);
    // The answer bar starts with the call's rhythm and ends the phrase its own way.
    std::vector<std::pair<double, double>> rhythm = first;
    // Copies the call's first two beats one bar later, so a note at 0.5 returns at 4.5. The next
    // loop takes only beats 6 to 8 of a newly drawn bar, which keeps the list in time order with
    // the phrase ending last.
    for (auto [start, length] : first)
        if (start < 2.0 && start + length <= 2.0) rhythm.push_back({start + 4.0, length});
    for (auto [start, length] : barRhythm(rng, shape, 1, true))
        if (start >= 6.0) rhythm.push_back({start, length});

    std::vector<Note> notes;
    int pitch = clampInto(nearestChordTone(chordAt(0), rng.range(shape.low + 3, shape.high - 3)), shape);
    for (size_t i = 0; i < rhythm.size(); ++i) {
        auto [start, length] = rhythm[i];
        bool lastNote = i + 1 == rhythm.size();
        if (i > 0) pitch = nextPitch(rng, shape, pitch, start);
        if (lastNote) pitch = nearestChordTone(chordAt(start), pitch);  // G, B or D: leads home to C
        bool accent = std::fmod(start, 1.0) == 0.0;
        // The closing chord tone may lie just outside the range, so the pitch is folded in once
        // more. Notes on a beat get full velocity, others a random lower one.
        notes.push_back({start, length, clampInto(pitch, shape), accent ? 1.0 : rng.uniform(0.7, 0.9)});
    }
    return notes;
}

std::vector<Note> makeArpeggio(int low, int perBeat, ArpeggioOrder order) {
    std::vector<Note> notes;
    double step = 1.0 / perBeat;
    int perChord = static_cast<int>(kChordBeats) * perBeat;
    for (int c = 0; c < kLoopBeats / static_cast<int>(kChordBeats); ++c) {
        double chordStart = c * kChordBeats;
        const Chord& chord = chordAt(chordStart);
        // Twenty semitones hold four to six tones of a triad, so `n` is never zero and the UpDown
        // period is at least 6.
        auto tones = chordNotesBetween(chord, low, low + 19);
        int n = static_cast<int>(tones.size());
        for (int i = 0; i < perChord; ++i) {
            int index = 0;
            switch (order) {
                case ArpeggioOrder::Up: index = i % n; break;
                case ArpeggioOrder::Down: index = n - 1 - i % n; break;
                case ArpeggioOrder::UpDown: {
                    // The two end notes are not repeated: four tones give 0 1 2 3 2 1 and start
                    // over.
                    int period = 2 * n - 2;
                    int k = i % period;
                    index = k < n ? k : period - k;
                    break;
                }
                case ArpeggioOrder::Alberti: {
                    static const int pattern[4] = {0, 2, 1, 2};
                    index = std::min(n - 1, pattern[i % 4]);
                    break;
                }
            }
            bool onBeat = i % perBeat == 0;
            notes.push_back({chordStart + i * step, step, tones[static_cast<size_t>(index)], onBeat ? 1.0 : 0.78});
        }
    }
    return notes;
}

std::vector<std::vector<Note>> makeChordHits(int centre, const std::vector<double>& rhythm, double holdBeats) {
    std::vector<std::vector<Note>> hits;
    // Never played itself, this only gives voiceChord a place to start. Each result then feeds the
    // next: around 60, C becomes {55, 60, 64} and Am {57, 60, 64}, so a single voice moves.
    std::array<int, 3> voicing = {centre - 4, centre, centre + 3};
    for (int c = 0; c < kLoopBeats / static_cast<int>(kChordBeats); ++c) {
        double chordStart = c * kChordBeats;
        voicing = voiceChord(chordAt(chordStart), voicing);
        // Offsets count in beats from the chord change, and each produces one hit of three notes;
        // only a hit on the change itself gets full velocity.
        for (double offset : rhythm) {
            std::vector<Note> hit;
            for (int m : voicing) hit.push_back({chordStart + offset, holdBeats, m, offset == 0.0 ? 1.0 : 0.8});
            hits.push_back(hit);
        }
    }
    return hits;
}

}  // namespace gen_audio
