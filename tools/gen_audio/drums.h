// Drum and percussion sounds, all synthesised: pitch-swept kicks, noisy snares and
// claps, hats and shakers from filtered noise, and wooden or metal toy percussion.
// A kit's parameters give each character its own drum sound.
#pragma once

#include <vector>

#include "rng.h"

namespace gen_audio {

enum class Drum {
    Kick,
    Snare,
    Clap,
    ClosedHat,
    OpenHat,
    Shaker,
    Rim,
    Woodblock,
    Cowbell,
    TomLow,
    TomHigh,
    Tambourine,
    Snap
};

struct DrumKit {
    double kickHz = 52;       // where the kick's pitch sweep ends
    double kickDecay = 0.32;  // seconds
    double kickClick = 0.3;   // level of the beater click
    double snareHz = 190;     // body tone of the snare
    double snareNoise = 0.7;  // noise share of the snare
    double hatHz = 8000;      // centre of the hat noise band
    double hatDecay = 0.04;   // closed hat, seconds
    double woodHz = 1200;     // woodblock / rim pitch
    double tomHz = 110;       // low tom; the high tom is a fifth above
};

DrumKit randomKit(Rng& rng);

// Adds one hit starting at sample `at` into `out`, scaled by `velocity`.
void renderDrum(Drum drum, const DrumKit& kit, double velocity, long at, std::vector<float>& out, Rng& rng);

}  // namespace gen_audio
