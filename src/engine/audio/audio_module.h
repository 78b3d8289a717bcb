// The audio module: the AudioSource component and its operations, registered
// for scene files; logs what plays the sound.
#pragma once

namespace engine {

class Runtime;

void installAudioModule(Runtime& runtime);

}  // namespace engine
