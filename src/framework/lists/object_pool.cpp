/*
 * Hands out clones of one template and takes them back for reuse, so a clone is made only when no
 * parked one is usable. Clones are created parked, made live when taken and parked again on
 * return. Each carries a PoolObject marker holding the in-pool flag and a link to the pool's cell,
 * a shared pointer slot that names the pool's current address. Parking either deactivates the
 * object or, in group mode, hides it through its CanvasGroup.
 */
#include "framework/lists/object_pool.h"

#include <algorithm>
#include <cassert>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/canvas_group.h"
#include "framework/lists/pool_object.h"

namespace Quillon {
namespace {

// False once the object, or a node above it, is gone or about to go at the end of the frame.
bool usable(const engine::Object* object) {
    // A clone due for destruction can still be reached through its handle until the frame ends,
    // and a doomed ancestor takes it along, so the whole parent chain is checked.
    if (!object) return false;
    for (const engine::Object* o = object; o; o = o->parent())
        if (o->destroyRequested()) return false;
    return true;
}

}  // namespace

ObjectPool::ObjectPool(engine::TemplateRef objectTemplate, int initialSize, engine::Object* parent,
                       PoolBehaviour poolBehaviour)
    : objectTemplate_(std::move(objectTemplate)), poolBehaviour_(poolBehaviour) {
    if (parent) parent_ = parent->ref();
    // Zero or a negative size preloads nothing. The first failed clone ends the loop, since the
    // same template would be tried again.
    for (int i = 0; i < initialSize; ++i)
        if (!createClone()) break;
}

// The markers point at the cell, not at the pool, so rewriting the cell's one pointer redirects
// every clone to the new address.
ObjectPool::ObjectPool(ObjectPool&& other) noexcept
    : objectTemplate_(std::move(other.objectTemplate_)), poolObjects_(std::move(other.poolObjects_)),
      parent_(std::move(other.parent_)), poolBehaviour_(other.poolBehaviour_), self_(std::move(other.self_)) {
    *self_ = this;
    other.poolObjects_.clear();
    // The source gave its cell away and needs a new one, because moving from it again dereferences
    // self_.
    other.self_ = std::make_shared<ObjectPool*>(&other);
}

ObjectPool& ObjectPool::operator=(ObjectPool&& other) noexcept {
    // Without this check a self-move would reach the clear below and forget the pool's own clones.
    if (this == &other) return *this;
    objectTemplate_ = std::move(other.objectTemplate_);
    poolObjects_ = std::move(other.poolObjects_);
    parent_ = std::move(other.parent_);
    poolBehaviour_ = other.poolBehaviour_;
    self_ = std::move(other.self_);  // our old cell expires: our old clones belong to no pool now
    *self_ = this;
    other.poolObjects_.clear();
    other.self_ = std::make_shared<ObjectPool*>(&other);
    return *this;
}

engine::Object& ObjectPool::CreatePoolContainer(engine::Object& containerParent, const std::string& name) {
    engine::Object& container = containerParent.createChild(name);
    container.setActive(false);
    return container;
}

engine::Object* ObjectPool::GetObject() {
    bool instantiated = false;
    return GetObject(instantiated);
}

engine::Object* ObjectPool::GetObject(bool& instantiated) {
    instantiated = false;
    // Objects destroyed by others are dropped, never handed out.
    std::erase_if(poolObjects_, [](const engine::Ref<PoolObject>& r) { return r.empty(); });
    PoolObject* picked = nullptr;
    // The first free clone in creation order wins: with three clones and the first in use, the
    // second is taken.
    for (auto& r : poolObjects_) {
        PoolObject* candidate = r.get();
        if (candidate && candidate->isInPool && usable(candidate->objectPtr())) {
            picked = candidate;
            break;
        }
    }
    if (!picked) {
        picked = createClone();
        if (!picked) return nullptr;
        instantiated = true;
    }
    makeLive(*picked);
    picked->isInPool = false;
    return &picked->object();
}

engine::Object* ObjectPool::GetObject(engine::Object& parent) {
    bool instantiated = false;
    return GetObject(parent, instantiated);
}

engine::Object* ObjectPool::GetObject(engine::Object& parent, bool& instantiated) {
    engine::Object* o = GetObject(instantiated);
    // The clone is already live when it moves to the new parent; parking later brings it back to
    // the pool's own.
    if (o && o->parent() != &parent) o->setParent(parent);
    return o;
}

void ObjectPool::ReturnObjectToPool(PoolObject& poolObject) {
    assert(poolObject.pool() == this && "the object belongs to another pool");
    park(poolObject);
}

void ObjectPool::ReturnObjectToPool(engine::Object& object) {
    auto* marker = object.getComponent<PoolObject>();
    ObjectPool* owner = marker ? marker->pool() : nullptr;
    if (!owner) {
        engine::log::warning("[ObjectPool] ReturnToPool: The gameObject {} does not belong to any pool.",
                             object.name());
        return;
    }
    // The marker decides the destination, so the clone returns to the pool that made it.
    owner->ReturnObjectToPool(*marker);
}

void ObjectPool::ReturnAllObjectsToPool() {
    for (auto& r : poolObjects_)
        if (PoolObject* p = r.get()) park(*p);
}

PoolObject* ObjectPool::createClone() {
    engine::Object* clone = engine::Runtime::current().instantiate(objectTemplate_, parent_.get());
    if (!clone) return nullptr;
    auto* marker = clone->getComponent<PoolObject>();
    if (!marker) marker = clone->addComponent<PoolObject>();
    marker->pool_ = self_;
    if (poolBehaviour_ == PoolBehaviour::GroupOpacity) groupOf(*marker);
    poolObjects_.push_back(marker->ref<PoolObject>());
    park(*marker);
    return marker;
}

// Parking a clone that is already parked just repeats the same settings, which lets
// ReturnAllObjectsToPool skip checking the flag.
void ObjectPool::park(PoolObject& poolObject) {
    engine::Object* o = poolObject.objectPtr();
    if (!o) return;
    if (engine::Object* home = parent_.get(); home && o->parent() != home) o->setParent(*home);
    if (poolBehaviour_ == PoolBehaviour::ActiveFlag) {
        o->setActive(false);
    } else {
        engine::CanvasGroup& g = groupOf(poolObject);
        g.alpha = 0;
        g.interactable = false;
        g.blocksRaycasts = false;
    }
    poolObject.isInPool = true;
}

void ObjectPool::makeLive(PoolObject& poolObject) {
    if (poolBehaviour_ == PoolBehaviour::ActiveFlag) {
        poolObject.object().setActive(true);
    } else {
        engine::CanvasGroup& g = groupOf(poolObject);
        // Alpha is set to 1, not restored: a template whose group has alpha 0.5 comes out fully
        // opaque.
        g.alpha = 1;
        g.interactable = true;
        g.blocksRaycasts = true;
    }
}

engine::CanvasGroup& ObjectPool::groupOf(PoolObject& poolObject) {
    // The group is cached on the marker, so the component lookup is repeated only when that handle
    // is empty.
    if (engine::CanvasGroup* cached = poolObject.canvasGroup.get()) return *cached;
    engine::Object& o = poolObject.object();
    auto* group = o.getComponent<engine::CanvasGroup>();
    if (!group) group = o.addComponent<engine::CanvasGroup>();
    poolObject.canvasGroup = group->ref<engine::CanvasGroup>();
    return *group;
}

}  // namespace Quillon
