// The behaviours of the demo scenes: the widget gallery ("Demo", "DemoNext")
// with its framework page, the lifecycle probe the foundation tests watch, and
// the picture view demo ("PictureDemo"). Only the app registers them; the
// modes never use them.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace demo {

void registerDemoComponents(engine::ComponentRegistry& r);

}  // namespace demo
