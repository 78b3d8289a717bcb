// Registers the sound area's behaviours for scene files
// ("framework.SoundManager", "framework.ButtonSound").
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Quillon {

void registerSoundComponents(engine::ComponentRegistry& registry);

}  // namespace Quillon
