// Registers the ads area's behaviours for scene files ("framework.MobileAdsManager").
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Quillon {

void registerAdsComponents(engine::ComponentRegistry& registry);

}  // namespace Quillon
