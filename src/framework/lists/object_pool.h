// ObjectPool: clones of one template, handed out and taken back instead of
// being created and destroyed. A parked object waits under the pool's parent,
// either switched off (ActiveFlag) or left on but see-through and deaf to
// input (GroupOpacity, for objects whose layout must not change).
//
//   Quillon::ObjectPool pool(itemTemplate, 4, &Quillon::ObjectPool::CreatePoolContainer(content, "pool"),
//                            Quillon::ObjectPool::PoolBehaviour::ActiveFlag);
//   bool made = false;
//   auto* item = pool.GetObject<ColorItem>(row, made);   // under `row`, live
//   ...
//   Quillon::ObjectPool::ReturnObjectToPool(item->object());
//
// Every clone carries a PoolObject marker that knows its pool. A pooled object
// destroyed by someone else is dropped and a new clone takes its place. The
// pool never destroys what it made; objects outlive a destroyed pool and then
// belong to none. The pointers returned are for use now; keep handles
// (object.ref()) across frames.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/object.h"

namespace engine {
class CanvasGroup;
}

namespace Quillon {

class PoolObject;

class ObjectPool {
public:
    enum class PoolBehaviour { ActiveFlag = 0, GroupOpacity = 1 };

    // An empty pool with no template (to be assigned a real one).
    ObjectPool() = default;
    // Makes initialSize clones at once, each parked under parent (the active
    // scene's top level when parent is null).
    ObjectPool(engine::TemplateRef objectTemplate, int initialSize, engine::Object* parent,
               PoolBehaviour poolBehaviour = PoolBehaviour::ActiveFlag);
    // Moving keeps the clones attached to the pool; a pool assigned over
    // loses its own clones (they then belong to no pool).
    ObjectPool(ObjectPool&& other) noexcept;
    ObjectPool& operator=(ObjectPool&& other) noexcept;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() = default;

    // A new inactive node called `name` under containerParent.
    static engine::Object& CreatePoolContainer(engine::Object& containerParent, const std::string& name);

    // Takes the first parked object, or makes a new clone (instantiated =
    // true), and makes it live. With a parent, moves it there keeping its
    // local layout. nullptr when no clone can be made.
    engine::Object* GetObject();
    engine::Object* GetObject(bool& instantiated);
    engine::Object* GetObject(engine::Object& parent);
    engine::Object* GetObject(engine::Object& parent, bool& instantiated);

    // The same, returning the object's component of type T (nullptr if it has none).
    template <class T>
    T* GetObject() {
        bool instantiated = false;
        return GetObject<T>(instantiated);
    }
    template <class T>
    T* GetObject(bool& instantiated) {
        engine::Object* o = GetObject(instantiated);
        return o ? o->getComponent<T>() : nullptr;
    }
    template <class T>
    T* GetObject(engine::Object& parent) {
        bool instantiated = false;
        return GetObject<T>(parent, instantiated);
    }
    template <class T>
    T* GetObject(engine::Object& parent, bool& instantiated) {
        engine::Object* o = GetObject(parent, instantiated);
        return o ? o->getComponent<T>() : nullptr;
    }

    // Parks one of this pool's objects.
    void ReturnObjectToPool(PoolObject& poolObject);
    // Parks the object in the pool it came from; an object of no pool is
    // logged and left untouched.
    static void ReturnObjectToPool(engine::Object& object);
    // Parks every object of the pool.
    void ReturnAllObjectsToPool();

    const engine::TemplateRef& objectTemplate() const { return objectTemplate_; }
    // Every live object the pool made, in creation order.
    const std::vector<engine::Ref<PoolObject>>& poolObjects() const { return poolObjects_; }
    engine::Object* parent() const { return parent_.get(); }
    PoolBehaviour poolBehaviour() const { return poolBehaviour_; }

private:
    PoolObject* createClone();
    void park(PoolObject& poolObject);
    void makeLive(PoolObject& poolObject);
    engine::CanvasGroup& groupOf(PoolObject& poolObject);

    engine::TemplateRef objectTemplate_;
    std::vector<engine::Ref<PoolObject>> poolObjects_;
    engine::Ref<engine::Object> parent_;
    PoolBehaviour poolBehaviour_ = PoolBehaviour::ActiveFlag;
    // What the markers hold: it follows the pool when moved and expires with it.
    std::shared_ptr<ObjectPool*> self_ = std::make_shared<ObjectPool*>(this);
};

}  // namespace Quillon
