// The behaviours of the widget gallery's framework page.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Quillon {

void registerDemoComponents(engine::ComponentRegistry& r);

}  // namespace Quillon
