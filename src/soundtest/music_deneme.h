// MusicDeneme: a test track for scenes under construction. When it starts it
// adds an audio source playing "0_Sounds/Music/Music1" and starts it again
// whenever it has ended.
#pragma once
#include "engine/audio/audio_source.h"
#include "engine/behaviour.h"

namespace soundtest {

class MusicDeneme : public engine::Behaviour {
public:
    static constexpr const char* kTrack = "0_Sounds/Music/Music1";

    engine::Ref<engine::AudioSource> music;

    void start() override;
    void update() override;
};

}  // namespace soundtest
