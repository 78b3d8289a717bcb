// The framework's behaviours and widgets, registered for scene files under
// "framework." names, so they never clash with the app's own classes (the
// start-up "ProgressBar" and the framework's "framework.ProgressBar").
// It also gives the runtime its channel for failed spends
// (NotEnoughCurrencyRequests), with the popup manager listening on it.
#pragma once

namespace engine {
class Runtime;
}

namespace Quillon {

void registerFrameworkComponents(engine::Runtime& runtime);

}  // namespace Quillon
