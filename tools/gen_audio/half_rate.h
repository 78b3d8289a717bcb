// Half sample rate for loops with nothing worth keeping above 10.5 kHz: basses, soft
// melodies and the singing voices carry next to no energy up there, and at 22.05 kHz their
// Vorbis files are smaller for the same measured fidelity (basses and melodies by about
// 30 %). The mixer opens the device at 44.1 kHz and converts such a clip on load to exactly
// twice its frames, so a half-rate loop stays one loop long on the shared grid.
//
//   if (fitsHalfRate(clip)) encodeOggVorbis({&halfRate}, kHalfSampleRate) with halfRate = halveLoopRate(clip)
#pragma once

#include <vector>

#include "timing.h"

namespace gen_audio {

inline constexpr int kHalfSampleRate = kSampleRate / 2;
static_assert(kSampleRate % 2 == 0, "half the rate must keep whole samples per loop");

// Band edge of the anti-alias filter and the level below which the band above it counts as empty.
inline constexpr double kHalfBandHz = 10500.0;
inline constexpr double kEmptyBandDb = -45.0;

// Energy above kHalfBandHz relative to the whole signal, in dB (-inf for silence up there).
double highBandLevelDb(const std::vector<float>& loop);

// True when the band above kHalfBandHz is at least 45 dB below the signal in every channel.
bool fitsHalfRate(const std::vector<const std::vector<float>*>& channels);

// Low-passes the loop at kHalfBandHz and keeps every second sample. The loop is filtered
// as a cycle, so its seam stays as smooth as the rest. `loop` must have an even length.
std::vector<float> halveLoopRate(const std::vector<float>& loop);

}  // namespace gen_audio
