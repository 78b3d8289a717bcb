// Registers the UI animation behaviours for scene files.
//
//   Quillon::registerAnimationComponents(runtime.registry());
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Quillon {

void registerAnimationComponents(engine::ComponentRegistry& registry);

}  // namespace Quillon
