// PoolObject: the marker an ObjectPool puts on every clone it makes. It says
// whether the object is parked and which pool it returns to; with the
// GroupOpacity behaviour it also keeps the clone's canvas group.
//
//   if (auto* marker = object.getComponent<Quillon::PoolObject>(); marker && marker->isInPool) ...
#pragma once
#include <memory>

#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {
class CanvasGroup;
}

namespace Quillon {

class ObjectPool;

class PoolObject : public engine::Behaviour {
public:
    bool isInPool = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;  // used by the GroupOpacity behaviour

    // The owning pool, or nullptr when there is none (any more).
    ObjectPool* pool() const {
        auto cell = pool_.lock();
        return cell ? *cell : nullptr;
    }

private:
    friend class ObjectPool;
    std::weak_ptr<ObjectPool*> pool_;
};

}  // namespace Quillon
