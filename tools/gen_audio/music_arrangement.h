// Music tracks: eight bars (four loops) in stereo. An intro loop with chords, bass and
// light drums, then the full band with a lead melody, a variation with a counter line,
// and a last loop that ends with a drum fill back into the start. Built from the same
// layers as the clips, so clips sung over any track are in time and in key.
#pragma once

#include <vector>

namespace gen_audio {

struct StereoTrack {
    std::vector<float> left, right;
};

// Track numbers 1..N are the character tracks; 0 is the test track "Music1".
StereoTrack renderMusicTrack(int track);

}  // namespace gen_audio
