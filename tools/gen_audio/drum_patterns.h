// Two-bar drum patterns on the 16th-note grid: a groove gives the kick, snare, hats and
// a percussion line; the second bar may end with a fill that leads back into the loop.
#pragma once

#include <vector>

#include "drums.h"
#include "rng.h"

namespace gen_audio {

enum class Groove { Pop, Disco, HipHop, Dembow, March, ShakerGroove, Toy, Rock, Bounce };
constexpr int kGrooveCount = 9;

struct Hit {
    double beat;  // from the loop start, on the 16th grid
    Drum drum;
    double velocity;
};

// `light` leaves out snare and fill (an intro section of a music track).
std::vector<Hit> makeDrumPattern(Rng& rng, Groove groove, bool fill, bool light = false);

}  // namespace gen_audio
