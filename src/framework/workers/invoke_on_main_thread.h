// InvokeOnMainThread: a process-wide queue through which any thread asks for
// an action to run on the main thread, with one untyped argument.
//
//   Quillon::InvokeOnMainThread::CreateInstance();          // main thread, once
//   Quillon::InvokeOnMainThread::Action([](std::any a) {    // any thread
//       showScore(std::any_cast<int>(a));
//   }, 42);
//
// Every frame the instance runs the queued actions first in, first out. An
// action queued by a running action (on the main thread) runs in the same
// frame; one queued from another thread while the actions run waits for the
// next frame. The instance's object "InvokeOnMainThread" is kept across scene
// loads. Action() before CreateInstance() is a caller error: it is logged and
// the action is dropped.
#pragma once
#include <any>
#include <functional>
#include <memory>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "platform/support/main_thread_queue.h"

namespace Quillon {

class InvokeOnMainThread : public engine::Behaviour {
public:
    using Callback = std::function<void(std::any)>;

    // Creates the object and the instance if there is none; otherwise does nothing.
    static void CreateInstance();
    // Any thread: queues action(arg) for the main thread.
    static void Action(Callback action, std::any arg);
    // The live instance, or empty.
    static engine::Ref<InvokeOnMainThread> instance();

    // A scene-placed one becomes the instance when there is none yet.
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    // Makes this the instance and creates its empty queue.
    void Init();
    // Appends under the lock that Action and the instance's end share.
    static void QueueAction(platform::MainThreadQueue& actions, Callback action, std::any arg);

    std::shared_ptr<platform::MainThreadQueue> actions_;
};

}  // namespace Quillon
