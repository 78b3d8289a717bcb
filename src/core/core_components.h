// Registers the app core's behaviours under their scene-file names and adds
// the "gameInfo" section to the automation dump.
//
//   core::registerCoreComponents(runtime);
#pragma once

namespace engine {
class Runtime;
}

namespace core {

void registerCoreComponents(engine::Runtime& runtime);

}  // namespace core
