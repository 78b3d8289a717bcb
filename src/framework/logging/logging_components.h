// Registers the logging area's behaviours for scene files ("framework.Logger").
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Quillon {

void registerLoggingComponents(engine::ComponentRegistry& registry);

}  // namespace Quillon
