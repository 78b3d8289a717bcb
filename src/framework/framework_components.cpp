#include "framework/framework_components.h"

#include "engine/runtime.h"

namespace Quillon {

void registerFrameworkComponents(engine::Runtime& rt) {
    auto& r = rt.registry();
    (void)r;
    // One line per area, each registering its own classes.
}

}  // namespace Quillon
