/*
 * Makes SaveManager creatable from scene files by binding it to its type name.
 */
#include "framework/save/save_components.h"

#include "engine/component_registry.h"
#include "framework/save/save_manager.h"

namespace Quillon {

void registerSaveComponents(engine::ComponentRegistry& r) { r.add<SaveManager>("framework.SaveManager"); }

}  // namespace Quillon
