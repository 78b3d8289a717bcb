/*
 * Ties the list behaviours to the type names scene files use, and SpawnObject's Die to a method
 * name; changing a string breaks files that use it.
 */
#include "framework/lists/list_components.h"

#include "engine/component_registry.h"
#include "framework/lists/object_spawner.h"
#include "framework/lists/pool_object.h"
#include "framework/lists/spawn_object.h"

namespace Quillon {

void registerListComponents(engine::ComponentRegistry& r) {
    r.add<PoolObject>("framework.PoolObject");
    r.add<ObjectSpawner>("framework.ObjectSpawner");
    r.add<SpawnObject>("framework.SpawnObject").method("Die", &SpawnObject::Die);
}

}  // namespace Quillon
