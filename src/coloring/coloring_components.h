// Registers the coloring book's behaviours under their scene-file names
// ("GameManager", "LoadManager", "GameEventManager", "ShareManager",
// "PermissionsPopup", and the picture's components).
//
//   coloring::registerColoringComponents(runtime);
#pragma once

namespace engine {
class Runtime;
}

namespace coloring {

void registerColoringComponents(engine::Runtime& runtime);

}  // namespace coloring
