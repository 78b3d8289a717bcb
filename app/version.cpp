#include "app/version.h"

// Written by the build_version target at every build, rewritten only when the
// commit changes: this is the one source that includes it, so a new commit
// recompiles this file alone.
#include "build_version.h"

namespace app {

std::string versionLine() { return std::string("singcolor ") + SC_BUILD_VERSION + " (" + SC_BUILD_COMMIT + ")"; }

}  // namespace app
