#include <SDL.h>

#include "platform/sdl/sdl_backends.h"

namespace platform {

// The SDL_mixer output replaces this once it is written; until then the
// backend falls back to the silent, time-keeping output.
std::unique_ptr<AudioOutput> makeSdlAudioOutput(std::string& error) {
    error = "SDL_mixer output not built yet";
    return nullptr;
}

}  // namespace platform
