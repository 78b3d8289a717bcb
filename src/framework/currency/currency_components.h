// Registers the currency area's behaviours for scene files
// ("framework.CurrencyManager", "framework.CurrencyText").
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Quillon {

void registerCurrencyComponents(engine::ComponentRegistry& registry);

}  // namespace Quillon
