// Registers the picture meshes and view of the coloring book for scene files.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace coloring {

void registerPictureComponents(engine::ComponentRegistry& registry);

}  // namespace coloring
