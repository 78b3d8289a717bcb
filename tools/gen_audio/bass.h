// Bass: line patterns that follow the chord roots (roots, octave bounce, root-fifth,
// oom-pah, walking, syncopated) and the sounds that play them (sub, round triangle-like,
// filtered saw, soft square, plucked string, rubbery FM, tuba).
#pragma once

#include <vector>

#include "note.h"
#include "rng.h"

namespace gen_audio {

enum class BassLine { Roots, Octaves, RootFifth, OomPah, Walking, Syncopated, Held };
constexpr int kBassLineCount = 7;
enum class BassSound { Sub, Round, FilteredSaw, SoftSquare, Plucked, Rubber, Tuba };
constexpr int kBassSoundCount = 7;

// Notes of a two-bar bass line; every beat holds a note. `low` is the lowest root (MIDI).
std::vector<Note> makeBassLine(Rng& rng, BassLine line, int low);

struct BassParams {
    BassSound sound = BassSound::Round;
    double brightness = 0.5;  // filter cutoff / harmonics, 0..1
    double glide = 0.0;       // seconds of slide into each note (sub and tuba)
};

// Adds the whole line into `out`, scaled by `gain`.
void renderBass(const BassParams& params, const std::vector<Note>& notes, double articulation, double gain,
                std::vector<float>& out, Rng& rng);

}  // namespace gen_audio
