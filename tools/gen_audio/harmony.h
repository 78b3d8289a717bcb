// The shared harmony: key of C major and one chord progression per two-bar loop,
// C - Am - F - G, two beats each. Every part picks its notes from here, so any clip fits
// with any other clip and with the music.
#pragma once

#include <array>
#include <vector>

namespace gen_audio {

struct Chord {
    int root;                  // pitch class 0..11 (0 = C)
    std::array<int, 3> tones;  // pitch classes of the triad, root first
};

// The chord sounding at `beat` (any beat; the progression repeats every loop).
const Chord& chordAt(double beat);
// Beats at which the chord changes inside one loop: 0, 2, 4, 6.
constexpr double kChordBeats = 2.0;

bool inPentatonic(int midi);  // C D E G A
bool inMajorScale(int midi);  // C D E F G A B
bool isChordTone(const Chord& chord, int midi);

// All notes in [low, high] whose pitch class passes `keep`, ascending.
std::vector<int> notesBetween(int low, int high, bool (*keep)(int));
std::vector<int> chordNotesBetween(const Chord& chord, int low, int high);
// The chord tone nearest to `midi` (ties go down).
int nearestChordTone(const Chord& chord, int midi);
// Close-position triad of `chord` nearest to the previous voicing (smooth voice leading).
std::array<int, 3> voiceChord(const Chord& chord, const std::array<int, 3>& previous);

}  // namespace gen_audio
