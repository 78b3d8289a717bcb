// Melody writing: a two-bar phrase in C major over the shared progression, with chord
// tones on chord changes, pentatonic steps between, a repeated rhythm between the bars
// (call and answer) and an ending that leads back to the loop start. Every beat holds a
// note, so a melody or voice clip never goes silent.
#pragma once

#include <vector>

#include "note.h"
#include "rng.h"

namespace gen_audio {

struct MelodyShape {
    int low = 60, high = 79;  // MIDI range
    double busy = 0.5;        // 0..1, how often beats split into shorter notes
    bool allowSixteenths = true;
    bool allowHeldNotes = true;  // notes may last two beats (sustaining sounds only)
};

std::vector<Note> makeMelody(Rng& rng, const MelodyShape& shape);

// Broken chords: chord tones of each chord in turn, `perBeat` notes a beat (2 or 4).
enum class ArpeggioOrder { Up, Down, UpDown, Alberti };
std::vector<Note> makeArpeggio(int low, int perBeat, ArpeggioOrder order);

// One voiced triad per chord, repeated in `rhythm` (onsets within two beats, in beats).
std::vector<std::vector<Note>> makeChordHits(int centre, const std::vector<double>& rhythm, double holdBeats);

}  // namespace gen_audio
