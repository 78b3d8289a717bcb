/*
 * Counts a timer down by frame time and, when it runs out, takes a clone from the pool and sets it
 * going with Spawned(). start() has to run before update(), since it gives the pool its template.
 */
#include "framework/lists/object_spawner.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "framework/lists/spawn_object.h"

namespace Quillon {

void ObjectSpawner::visitFields(engine::FieldVisitor& v) {
    v.field("spawnObjectTemplate", spawnObjectTemplate);
    v.field("spawnRate", spawnRate);
    v.field("timer", timer);
}

void ObjectSpawner::start() {
    spawnObjectPool = ObjectPool(spawnObjectTemplate, 0, &object(), ObjectPool::PoolBehaviour::GroupOpacity);
}

void ObjectSpawner::update() {
    timer -= engine::Runtime::current().time().deltaTime;
    if (timer > 0) return;
    spawn();
    // Overshoot is not carried over: with spawnRate 0.5 and the timer at -0.1, the next spawn is
    // 0.5 seconds away, not 0.4.
    timer = spawnRate;
}

void ObjectSpawner::spawn() {
    engine::Object* o = spawnObjectPool.GetObject();
    if (!o) return;
    auto* spawned = o->getComponent<SpawnObject>();
    if (!spawned) {
        engine::log::error("[ObjectSpawner] The spawned object {} has no SpawnObject.", o->name());
        // Parked again so that later tries reuse this clone instead of adding another.
        ObjectPool::ReturnObjectToPool(*o);
        return;
    }
    spawned->Spawned();
}

}  // namespace Quillon
