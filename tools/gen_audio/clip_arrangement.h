// Voice clips: clip N belongs to set (N - 1) / 4 and plays layer (N - 1) % 4 of it
// (beat, bass, melody, voice), so the four clips of a set starting at a multiple of four
// plus one are arrows 1-4 = beat, bass, melody, voice, and any four consecutive clips are
// four different layers. Each clip is one two-bar loop, 4.0 s.
#pragma once

#include <vector>

#include "parts.h"

namespace gen_audio {

inline int setOfClip(int clip) { return (clip - 1) / 4; }
inline Layer layerOfClip(int clip) { return static_cast<Layer>((clip - 1) % 4); }

// The finished clip: mono, kLoopSamples long, levelled and faded at its edges.
std::vector<float> renderClip(int clip);

// Adds a little room to a mono part: wet reverb at `ratio` of the part's own RMS.
void addRoom(std::vector<float>& part, double ratio);

}  // namespace gen_audio
