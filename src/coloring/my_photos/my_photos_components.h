// Registers the My Photos behaviours for scene files.
#pragma once

namespace engine {
class Runtime;
}

namespace coloring {

void registerMyPhotosComponents(engine::Runtime& rt);

}  // namespace coloring
