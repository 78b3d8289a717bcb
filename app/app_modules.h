// The system's own modules (core, sound test, ads, popups, coloring book,
// framework) and the device services, installed into the runtime.
#pragma once
#include "engine/automation/app_options.h"

namespace engine {
class Runtime;
}

namespace app {

void installAppModules(engine::Runtime& runtime, const engine::AppOptions& options);
// "network on|off" of scripts and --network.
void setNetworkOverride(engine::Runtime& runtime, bool reachable);

}  // namespace app
