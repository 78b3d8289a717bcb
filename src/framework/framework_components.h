// The framework's behaviours and widgets, registered for scene files under
// "framework." names, so they never clash with the app's own classes (the
// start-up "ProgressBar" and the framework's "framework.ProgressBar").
#pragma once

namespace engine {
class Runtime;
}

namespace Quillon {

void registerFrameworkComponents(engine::Runtime& runtime);

}  // namespace Quillon
