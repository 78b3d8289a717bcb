// Registers the background-work behaviours for scene files under
// "framework." names.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Quillon {

void registerWorkerComponents(engine::ComponentRegistry& registry);

}  // namespace Quillon
