#include "app/app_modules.h"

#include "engine/runtime.h"

namespace app {

void installAppModules(engine::Runtime& rt, const engine::AppOptions& options) {
    (void)rt;
    if (options.network) setNetworkOverride(rt, *options.network);
}

void setNetworkOverride(engine::Runtime& rt, bool reachable) {
    (void)rt;
    (void)reachable;
}

}  // namespace app
