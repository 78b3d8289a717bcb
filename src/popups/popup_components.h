// Registers the popups' behaviours under their scene-file names, with the
// operations scenes bind to their controls.
//
//   popups::registerPopupComponents(runtime);
#pragma once

namespace engine {
class Runtime;
}

namespace popups {

void registerPopupComponents(engine::Runtime& runtime);

}  // namespace popups
