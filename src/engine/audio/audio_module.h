// The audio module: the AudioSource component, registered for scene files.
#pragma once

namespace engine {

class Runtime;

void installAudioModule(Runtime& runtime);

}  // namespace engine
