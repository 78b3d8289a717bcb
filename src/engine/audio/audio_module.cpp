#include "engine/audio/audio_module.h"

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

void installAudioModule(Runtime& rt) {
    // Scenes wire buttons to these ("onClick": [{"ref": "...", "component": "AudioSource", "method": "Play"}]).
    rt.registry()
        .add<AudioSource>("AudioSource")
        .method("Play", &AudioSource::play)
        .method("Stop", &AudioSource::stop)
        .method("Pause", &AudioSource::pause)
        .method("UnPause", &AudioSource::unPause);
    log::info("audio: {}", rt.backend().audio->description());
}

}  // namespace engine
