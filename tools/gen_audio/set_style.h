// The musical identity of one sound set: a genre and, from it, the drum kit and groove,
// the bass line and sound, the melody instrument and what it plays, and the singer's
// voice, register and syllables. Chosen deterministically from the set's number so that
// every character keeps its own sound, while all sets share tempo, key and chords.
#pragma once

#include <vector>

#include "bass.h"
#include "drum_patterns.h"
#include "instruments.h"
#include "melody.h"
#include "singer.h"

namespace gen_audio {

enum class Genre { Pop, Disco, HipHop, Polka, Dembow, Lullaby, Chiptune, Funk };
enum class MelodyMode { Lead, Arpeggio, Chords };
enum class VoiceMode { Lead, Backing, Pad, Scat };

struct SetStyle {
    Genre genre;
    Groove groove;
    DrumKit kit;
    bool drumFill;

    BassLine bassLine;
    BassParams bass;
    int bassLow;  // MIDI of the lowest root

    MelodyMode melodyMode;
    ToneParams tone;
    MelodyShape melodyShape;
    ArpeggioOrder arpeggioOrder;
    int arpeggioPerBeat;
    std::vector<double> chordRhythm;  // onsets within each two-beat chord

    VoiceMode voiceMode;
    SingerParams singer;
    MelodyShape voiceShape;
    std::vector<Syllable> syllables;  // sung in turn, one per note
};

// `set` is the index of a group of four clips ((clip - 1) / 4); music uses its own range.
SetStyle styleForSet(int set);

}  // namespace gen_audio
