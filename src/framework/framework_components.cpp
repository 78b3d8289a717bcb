#include "framework/framework_components.h"

#include "engine/runtime.h"
#include "framework/workers/worker_components.h"

namespace Quillon {

void registerFrameworkComponents(engine::Runtime& rt) {
    auto& r = rt.registry();
    // One line per area, each registering its own classes.
    registerWorkerComponents(r);
}

}  // namespace Quillon
