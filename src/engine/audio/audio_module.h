// The audio module: the AudioSource component (and PlayOnClick, which plays
// one from a button), registered for scene files; logs what plays the sound.
#pragma once

namespace engine {

class Runtime;

void installAudioModule(Runtime& runtime);

}  // namespace engine
