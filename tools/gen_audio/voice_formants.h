// Phoneme data for the sung voice: formant frequencies and bandwidths of a child's
// vowels (from published measurements of children's speech), and the consonants that
// start the sung syllables "la", "na", "ma", "ya", "wa", "da", "ba".
#pragma once

#include <array>

namespace gen_audio {

constexpr int kFormants = 5;

struct FormantSet {
    std::array<double, kFormants> hz;
    std::array<double, kFormants> bandwidth;
};

enum class Vowel { A, E, I, O, U };
enum class Consonant { None, L, N, M, Y, W, D, B };

const FormantSet& vowelFormants(Vowel v);

struct ConsonantShape {
    FormantSet formants;  // the tract during the consonant (the locus for stops)
    double level;         // voicing level during the consonant, relative to the vowel
    double hold;          // seconds the consonant lasts before the vowel transition
    double transition;    // seconds of glide from the consonant into the vowel
    double burstHz;       // stops only: centre of the release burst (0 = no burst)
};

const ConsonantShape& consonantShape(Consonant c);

}  // namespace gen_audio
