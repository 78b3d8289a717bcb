/*
 * Adds Logger to the component registry under its scene file type name.
 */
#include "framework/logging/logging_components.h"

#include "engine/component_registry.h"
#include "framework/logging/logger.h"

namespace Quillon {

void registerLoggingComponents(engine::ComponentRegistry& r) { r.add<Logger>("framework.Logger"); }

}  // namespace Quillon
