// A note of any part: position and length in beats from the start of the loop.
#pragma once

namespace gen_audio {

struct Note {
    double start = 0;     // beats
    double length = 1;    // beats the note is held
    int midi = 60;        // pitch (60 = middle C)
    double velocity = 1;  // 0..1
};

}  // namespace gen_audio
