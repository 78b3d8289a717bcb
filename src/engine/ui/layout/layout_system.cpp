/*
 * Runs the layout pass over all loaded scenes after updates.
 */
#include "engine/ui/layout/layout_system.h"

#include "engine/ui/layout/layout_rebuilder.h"

namespace engine {

void LayoutSystem::afterUpdate(Runtime& runtime) { LayoutRebuilder::rebuildAll(runtime); }

}  // namespace engine
