// Registers the save area's behaviours for scene files ("framework.SaveManager").
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Quillon {

void registerSaveComponents(engine::ComponentRegistry& registry);

}  // namespace Quillon
