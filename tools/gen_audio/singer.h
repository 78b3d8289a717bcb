// A child-like singing voice by formant synthesis. The glottal source is a sum of
// harmonics of the sung pitch (so no aliasing at any pitch); each harmonic's level is the
// vocal tract's response at its frequency: five resonances (formants) that move from
// consonant to vowel at the start of each syllable. Vibrato, small pitch drift, slides
// between legato notes and a little breath noise make it sound alive.
#pragma once

#include <vector>

#include "note.h"
#include "rng.h"
#include "voice_formants.h"

namespace gen_audio {

struct Syllable {
    Consonant consonant = Consonant::L;
    Vowel vowel = Vowel::A;
};

struct SungNote {
    Note note;
    Syllable syllable;
};

struct SingerParams {
    double formantScale = 1.0;  // > 1: smaller, younger-sounding character; < 1: bigger
    double tilt = 1.1;          // harmonic k has level k^-tilt: lower is brighter
    double breath = 0.05;       // breath noise relative to the voiced sound
    double vibratoDepth = 0.3;  // semitones
    double vibratoRate = 5.5;   // Hz
    double glide = 0.05;        // seconds of slide between legato notes
    double scoop = 0.0;         // semitones below pitch at the start of a detached note
    double articulation = 0.9;  // fraction of each note's written length that is sung
};

// Adds the sung line into `out` (mono, kSampleRate), scaled by `gain`.
void renderSinging(const SingerParams& singer, const std::vector<SungNote>& line, double gain, std::vector<float>& out,
                   Rng& rng);

}  // namespace gen_audio
