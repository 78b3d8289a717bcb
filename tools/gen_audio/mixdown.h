// Finishing a rendered loop so it is safe to play and to mix: DC removal, loudness
// levelling, a gentle look-ahead peak limiter (no clipping), and short fades at the loop
// edges so the loop starts and ends at silence (no clicks when it restarts).
#pragma once

#include <cstddef>
#include <vector>

namespace gen_audio {

struct Level {
    double targetRms;  // linear, e.g. 0.1 = -20 dBFS
    double ceiling;    // peak limit, linear, below full scale
};

// Finishes mono or linked stereo channels (all channels get the same gain).
void finishLoop(std::vector<std::vector<float>*> channels, const Level& level);

// Lays `sound` into `out` with a constant-power pan (-1 left .. 1 right).
void addPanned(const std::vector<float>& sound, double gain, double pan, std::vector<float>& left,
               std::vector<float>& right);

// Folds everything past `loopLength` back onto the start, so ringing notes and reverb
// continue across the loop point when the track repeats; then trims to the loop.
void wrapTail(std::vector<float>& samples, size_t loopLength);

}  // namespace gen_audio
