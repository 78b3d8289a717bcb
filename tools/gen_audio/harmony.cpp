/*
 * Tells which chord sounds at a beat, which MIDI notes belong to it or to the key, and how to move
 * from one voicing to the next. Membership tests first reduce a note to its pitch class, so
 * octaves make no difference there. The one shared table is constant, so results depend on the
 * arguments alone.
 */
#include "harmony.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "timing.h"

namespace gen_audio {
namespace {

const std::array<Chord, 4> kProgression = {{
    {0, {0, 4, 7}},   // C
    {9, {9, 0, 4}},   // Am
    {5, {5, 9, 0}},   // F
    {7, {7, 11, 2}},  // G
}};

// C++ % keeps the sign of a negative operand, so the second step lifts it back into 0..11: -1
// becomes 11.
int pitchClass(int midi) { return ((midi % 12) + 12) % 12; }

}  // namespace

const Chord& chordAt(double beat) {
    double inLoop = std::fmod(beat, static_cast<double>(kLoopBeats));
    // fmod is negative for beats before the loop start; beat -1 becomes 7 and gets the last chord,
    // G.
    if (inLoop < 0) inLoop += kLoopBeats;
    int index = static_cast<int>(inLoop / kChordBeats) % 4;
    return kProgression[static_cast<size_t>(index)];
}

bool inPentatonic(int midi) {
    int pc = pitchClass(midi);
    return pc == 0 || pc == 2 || pc == 4 || pc == 7 || pc == 9;
}

bool inMajorScale(int midi) {
    int pc = pitchClass(midi);
    return pc == 0 || pc == 2 || pc == 4 || pc == 5 || pc == 7 || pc == 9 || pc == 11;
}

bool isChordTone(const Chord& chord, int midi) {
    int pc = pitchClass(midi);
    return std::find(chord.tones.begin(), chord.tones.end(), pc) != chord.tones.end();
}

std::vector<int> notesBetween(int low, int high, bool (*keep)(int)) {
    std::vector<int> out;
    for (int m = low; m <= high; ++m)
        if (keep(m)) out.push_back(m);
    return out;
}

std::vector<int> chordNotesBetween(const Chord& chord, int low, int high) {
    std::vector<int> out;
    for (int m = low; m <= high; ++m)
        if (isChordTone(chord, m)) out.push_back(m);
    return out;
}

// Searches outward a semitone at a time, lower side first: on the C chord, 62 is two away from
// both 60 and 64 and gives 60.
int nearestChordTone(const Chord& chord, int midi) {
    for (int d = 0; d < 12; ++d) {
        if (isChordTone(chord, midi - d)) return midi - d;
        if (isChordTone(chord, midi + d)) return midi + d;
    }
    return midi;
}

// Cost is the sum of the three voices' moves, compared by position, so `previous` should run from
// low to high. From {56, 60, 63} the C chord becomes {55, 60, 64} at cost 2; on a tie the first
// candidate found stays.
std::array<int, 3> voiceChord(const Chord& chord, const std::array<int, 3>& previous) {
    int centre = (previous[0] + previous[1] + previous[2]) / 3;
    std::array<int, 3> best{};
    int bestCost = 1 << 30;
    // Try each inversion around the previous centre; keep the one that moves least.
    for (int inversion = 0; inversion < 3; ++inversion) {
        for (int octave = -1; octave <= 1; ++octave) {
            std::array<int, 3> v{};
            int base = (centre / 12 + octave) * 12;
            int last = -1000;
            for (int i = 0; i < 3; ++i) {
                int pc = chord.tones[static_cast<size_t>((inversion + i) % 3)];
                int note = base + pc;
                while (note <= last) note += 12;
                v[static_cast<size_t>(i)] = note;
                last = note;
            }
            int cost = 0;
            for (int i = 0; i < 3; ++i) cost += std::abs(v[static_cast<size_t>(i)] - previous[static_cast<size_t>(i)]);
            if (cost < bestCost) {
                bestCost = cost;
                best = v;
            }
        }
    }
    return best;
}

}  // namespace gen_audio
