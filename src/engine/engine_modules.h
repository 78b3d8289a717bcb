// installEngineModules(): registers every engine component type under its
// scene-file name and adds the engine systems (events, animation, audio,
// canvas rendering) to a runtime. The app and end-to-end tests call it once.
#pragma once

namespace engine {

class Runtime;

void installEngineModules(Runtime& runtime);

}  // namespace engine
