// Registers the pooling and spawning behaviours for scene files.
//
//   Quillon::registerListComponents(runtime.registry());
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Quillon {

void registerListComponents(engine::ComponentRegistry& registry);

}  // namespace Quillon
