/*
 * Moves behaviours through awake, enable, start, disable and destroy by comparing each one's
 * recorded flags with the state of its object. refresh() follows changes of activation, teardown()
 * ends a behaviour, and the list functions run start and the other hooks on enabled behaviours.
 * Each flag changes before its hook runs, so a hook that leads back into refresh() finds that step
 * already recorded.
 */
#include "engine/lifecycle.h"

#include "engine/behaviour.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace engine {
namespace {

// An object outside a scene or queued for destruction counts as inactive, so its behaviours get no
// awake or onEnable.
bool live(const Object& o) { return o.scene() != nullptr && !o.destroyRequested(); }

void stopRoutinesOf(Behaviour& b) {
    if (auto* rt = Runtime::currentOrNull()) rt->routines().stopAll(&b);
}

}  // namespace

void Lifecycle::refresh(Behaviour& b) {
    Object& o = b.object();
    bool activeHere = live(o) && o.activeInHierarchy();
    if (activeHere && !b.awoken_ && !b.destroyed_) {
        b.awoken_ = true;
        b.awake();
    }
    // awake() may have switched things off again, so read the state afresh.
    bool should = live(o) && o.activeInHierarchy() && b.enabled_ && !b.destroyed_;
    if (should && !b.enabledState_) {
        b.enabledState_ = true;
        b.onEnable();
    } else if (!should && b.enabledState_) {
        b.enabledState_ = false;
        b.onDisable();
        // Disabling only the behaviour leaves its routines running; they stop here when its object
        // is inactive.
        if (!o.activeInHierarchy()) stopRoutinesOf(b);
    }
}

void Lifecycle::refresh(Object& root) {
    // Snapshot: hooks may add or move objects while we walk.
    std::vector<Behaviour*> list;
    collect(root, list);
    // Shared ownership keeps the listed behaviours alive until the loop ends, even if a hook
    // removes one.
    std::vector<std::shared_ptr<Component>> keep;
    keep.reserve(list.size());
    for (auto* b : list) keep.push_back(b->shared_from_this());
    for (auto* b : list) refresh(*b);
}

void Lifecycle::collect(Object& root, std::vector<Behaviour*>& out) {
    for (auto& c : root.components())
        if (c->isBehaviour()) out.push_back(static_cast<Behaviour*>(c.get()));
    for (std::size_t i = 0; i < root.children().size(); ++i) collect(*root.children()[i], out);
}

void Lifecycle::teardown(Component& c) {
    if (!c.isBehaviour()) return;
    auto& b = static_cast<Behaviour&>(c);
    if (b.destroyed_) return;
    if (b.enabledState_) {
        b.enabledState_ = false;
        b.onDisable();
    }
    // A second teardown now returns early, and refresh() can no longer awaken or enable this
    // behaviour.
    b.destroyed_ = true;
    stopRoutinesOf(b);
    if (b.awoken_) b.onDestroy();
}

void Lifecycle::teardown(Object& root) {
    std::vector<Behaviour*> list;
    collect(root, list);
    std::vector<std::shared_ptr<Component>> keep;
    for (auto* b : list) keep.push_back(b->shared_from_this());
    for (auto* b : list) teardown(*b);
}

void Lifecycle::startPending(const std::vector<Behaviour*>& list) {
    for (auto* b : list) {
        // A disabled behaviour keeps started_ false, so a later pass can still start it.
        if (b->started_ || !b->enabledState_) continue;
        b->started_ = true;
        b->start();
    }
}

void Lifecycle::each(const std::vector<Behaviour*>& list, void (Behaviour::*hook)()) {
    for (auto* b : list) {
        // A behaviour switched off or destroyed earlier in this pass is skipped.
        if (!b->enabledState_ || !b->started_) continue;
        (b->*hook)();
    }
}

// Unlike each(), this also reaches enabled behaviours whose start() has not run.
void Lifecycle::pause(const std::vector<Behaviour*>& list, bool paused) {
    for (auto* b : list)
        if (b->enabledState_) b->onApplicationPause(paused);
}

}  // namespace engine
