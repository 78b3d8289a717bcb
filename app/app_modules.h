// The system's own modules (core, sound test, ads, popups, coloring book,
// framework) and the device services, installed into the runtime.
#pragma once
#include "engine/automation/app_options.h"
#include "platform/devices/backend.h"

namespace engine {
class Runtime;
}

namespace platform {
class SimulatedAdService;
}

namespace app {

// Registers every component and installs the device services that go with
// the backend the runtime was built on.
void installAppModules(engine::Runtime& runtime, const platform::BackendEntry& backend,
                       const engine::AppOptions& options);
// "network on|off" of scripts and --network.
void setNetworkOverride(engine::Runtime& runtime, bool reachable);
// "ads fill|nofill" of scripts: the fill mode of the test ad network's next loads.
void setAdFill(engine::Runtime& runtime, bool fill);
// The test ad network of the desktop and headless backends; null on others.
platform::SimulatedAdService* simulatedAds(engine::Runtime& runtime);

}  // namespace app
