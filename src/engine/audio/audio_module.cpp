#include "engine/audio/audio_module.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/play_on_click.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

void installAudioModule(Runtime& rt) {
    rt.registry().add<AudioSource>("AudioSource");
    rt.registry().add<PlayOnClick>("PlayOnClick");
    log::info("audio: {}", rt.backend().audio->description());
}

}  // namespace engine
