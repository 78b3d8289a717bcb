// The line `singcolor --version` prints: the project version and the git
// commit the binary was built from.
#pragma once
#include <string>

namespace app {

// "singcolor 1.0.0 (1a2b3c4)"; the commit reads "unknown" outside a git checkout.
std::string versionLine();

}  // namespace app
