/*
 * Passes callbacks from any thread to the main thread through a shared queue. CreateInstance or a
 * scene-placed component's awake() runs Init, which publishes the queue; Action then posts to it
 * under the lock, and update() drains it. The instance also holds the queue itself, so update()
 * needs no access to the shared pointer.
 */
#include "framework/workers/invoke_on_main_thread.h"

#include <mutex>
#include <utility>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace Quillon {
namespace {

// Created when the class is first used. Other threads reach the queue only
// through here, under lockObj; the instance handle is main-thread only.
struct Shared {
    std::mutex lockObj;
    std::shared_ptr<platform::MainThreadQueue> actions;
    engine::Ref<InvokeOnMainThread> instance;
};

Shared& shared() {
    static Shared s;
    return s;
}

}  // namespace

void InvokeOnMainThread::CreateInstance() {
    if (instance()) return;
    auto& rt = engine::Runtime::current();
    engine::Object& host = rt.createObject("InvokeOnMainThread");
    auto* behaviour = host.addComponent<InvokeOnMainThread>();
    if (!behaviour->actions_) behaviour->Init();  // its awake() may already have
    rt.dontDestroyOnLoad(host);
}

engine::Ref<InvokeOnMainThread> InvokeOnMainThread::instance() { return shared().instance; }

void InvokeOnMainThread::Action(Callback action, std::any arg) {
    if (!action) {
        engine::log::error("[InvokeOnMainThread] Action called without an action; nothing is queued.");
        return;
    }
    Shared& s = shared();
    std::unique_lock lock(s.lockObj);
    if (!s.actions) {
        // Released first so that logging does not run under the lock.
        lock.unlock();
        engine::log::error("[InvokeOnMainThread] Action called before CreateInstance; the action is not queued.");
        return;
    }
    QueueAction(*s.actions, std::move(action), std::move(arg));
}

void InvokeOnMainThread::QueueAction(platform::MainThreadQueue& actions, Callback action, std::any arg) {
    actions.post([action = std::move(action), arg = std::move(arg)] { action(arg); });
}

void InvokeOnMainThread::Init() {
    Shared& s = shared();
    actions_ = std::make_shared<platform::MainThreadQueue>();
    s.instance = ref<InvokeOnMainThread>();
    std::lock_guard lock(s.lockObj);
    s.actions = actions_;
}

void InvokeOnMainThread::awake() {
    // A further component gets no queue, so its update() does nothing.
    if (!instance()) Init();
}

void InvokeOnMainThread::update() {
    if (actions_) actions_->drainWithFollowUps();
}

void InvokeOnMainThread::onDestroy() {
    Shared& s = shared();
    // Only the current instance may withdraw the queue; destroying a surplus one leaves it in
    // place.
    if (s.instance.get() != this) return;
    s.instance.reset();
    // Keeps the queue alive past the locked block, so actions still waiting are destroyed without
    // the lock held. A destructor that calls Action would otherwise block on it.
    std::shared_ptr<platform::MainThreadQueue> dropped;
    {
        std::lock_guard lock(s.lockObj);
        dropped = std::move(s.actions);
    }
    actions_.reset();
}

}  // namespace Quillon
