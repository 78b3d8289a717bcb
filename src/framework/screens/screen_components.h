// Registers the screens area for scene files ("framework.Screen",
// "framework.ScreenManager", "framework.ScreenBackButton").
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Quillon {

void registerScreenComponents(engine::ComponentRegistry& registry);

}  // namespace Quillon
