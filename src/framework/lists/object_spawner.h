// ObjectSpawner: takes a SpawnObject from its pool every spawnRate seconds
// and calls its Spawned(). The pool parks objects under the spawner's own
// node by opacity, so spawned objects keep their place in its layout.
//
//   { "type": "framework.ObjectSpawner", "spawnObjectTemplate": {"template": "Templates/Bubble"},
//     "spawnRate": 0.5 }
#pragma once
#include "engine/fields.h"
#include "framework/animation/ui_base_behaviour.h"
#include "framework/lists/object_pool.h"

namespace Quillon {

class ObjectSpawner : public UIBaseBehaviour {
public:
    engine::TemplateRef spawnObjectTemplate;  // its root carries a SpawnObject
    float spawnRate = 1;                      // seconds between spawns
    float timer = 0;                          // seconds to the next spawn
    ObjectPool spawnObjectPool;

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;
    void update() override;

private:
    void spawn();
};

}  // namespace Quillon
