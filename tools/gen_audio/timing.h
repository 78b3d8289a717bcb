// The one musical grid every generated sound shares: 44.1 kHz, 120 BPM in 4/4, key of C
// major, and a loop of two bars (4.0 s). Clips are one loop; music tracks are several.
// Because everything sits on this grid, clips of any characters line up in time and in key.
#pragma once

#include <cmath>
#include <cstddef>

namespace gen_audio {

constexpr int kSampleRate = 44100;
constexpr int kBeatsPerMinute = 120;
constexpr int kBeatSamples = kSampleRate * 60 / kBeatsPerMinute;  // 22050
constexpr int kBeatsPerBar = 4;
constexpr int kLoopBars = 2;
constexpr int kLoopBeats = kBeatsPerBar * kLoopBars;     // 8
constexpr int kLoopSamples = kLoopBeats * kBeatSamples;  // 176400 = 4.0 s
constexpr int kMusicLoops = 4;                           // music tracks are 8 bars

static_assert(kSampleRate * 60 % kBeatsPerMinute == 0, "a beat must be a whole number of samples");

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// Sample index of a position given in beats (16th notes fall on half samples; round).
inline long beatToSample(double beat) { return std::lround(beat * kBeatSamples); }
inline double secondsToSamples(double s) { return s * kSampleRate; }

inline double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace gen_audio
