#include "engine/audio/audio_module.h"

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

void installAudioModule(Runtime& rt) {
    rt.registry().add<AudioSource>("AudioSource");
    log::info("audio: {}", rt.backend().audio->description());
}

}  // namespace engine
