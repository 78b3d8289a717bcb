// WorkerBehaviour: watches one Worker every frame and, in the first frame in
// which it has stopped, calls a callback on the main thread, then destroys its
// own host object.
//
//   Quillon::WorkerBehaviour::StartWorker(parser, [](const std::shared_ptr<Quillon::Worker>& w) {
//       auto& p = static_cast<LevelParser&>(*w);
//       if (p.error.empty()) use(p.result);
//   });
//
// StartWorker() makes a new object "worker" in the active scene for it; Run()
// does the same on a WorkerBehaviour that already exists. If the host goes
// before the worker stops (a scene load), the callback is never called; the
// worker thread still ends on its own or when the engine shuts down.
#pragma once
#include <functional>
#include <memory>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "framework/workers/worker.h"

namespace Quillon {

class WorkerBehaviour : public engine::Behaviour {
public:
    using FinishedCallback = std::function<void(const std::shared_ptr<Worker>&)>;

    // Creates the object "worker" with a WorkerBehaviour that watches the
    // worker, and starts the worker. Returns the behaviour (empty, with an
    // error logged, when no worker is given).
    static engine::Ref<WorkerBehaviour> StartWorker(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback);

    // Watches the worker and starts it; when it has stopped, this behaviour's
    // host object is destroyed.
    void Run(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback);

    void update() override;

    // The watched worker; empty once the callback has run.
    std::shared_ptr<Worker> worker;
    FinishedCallback finishedCallback;
};

}  // namespace Quillon
