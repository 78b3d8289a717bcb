// Registers the popups area for scene files ("framework.Popup",
// "framework.PopupManager", "framework.SettingsPopup").
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Quillon {

void registerPopupComponents(engine::ComponentRegistry& registry);

}  // namespace Quillon
