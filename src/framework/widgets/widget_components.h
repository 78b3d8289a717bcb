// Registers the widgets for scene files ("framework.ToggleSlider",
// "framework.ProgressBar", "framework.UILine", ...).
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Quillon {

void registerWidgetComponents(engine::ComponentRegistry& registry);

}  // namespace Quillon
