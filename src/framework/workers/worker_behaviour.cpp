/*
 * Ties a worker's end to the frame loop by polling. The static StartWorker() builds a host object
 * and hands over to Run(), which stores the worker and callback and starts the thread; update()
 * then checks Stopped() each frame, reports once and destroys the host.
 */
#include "framework/workers/worker_behaviour.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace Quillon {

engine::Ref<WorkerBehaviour> WorkerBehaviour::StartWorker(std::shared_ptr<Worker> worker,
                                                          FinishedCallback finishedCallback) {
    if (!worker) {
        engine::log::error("[WorkerBehaviour] StartWorker called without a worker.");
        return {};
    }
    engine::Object& host = engine::Runtime::current().createObject("worker");
    auto* behaviour = host.addComponent<WorkerBehaviour>();
    behaviour->Run(std::move(worker), std::move(finishedCallback));
    return behaviour->ref<WorkerBehaviour>();
}

void WorkerBehaviour::Run(std::shared_ptr<Worker> w, FinishedCallback callback) {
    if (!w) {
        engine::log::error("[WorkerBehaviour] Run called without a worker.");
        return;
    }
    // Calling an empty callback would throw out of the frame; the end is then
    // simply not reported.
    if (!callback)
        engine::log::error("[WorkerBehaviour] No finished callback given; the worker's end is not reported.");
    worker = std::move(w);
    finishedCallback = std::move(callback);
    worker->StartWorker();
}

void WorkerBehaviour::update() {
    if (!worker || !worker->Stopped()) return;
    // The member is emptied before the callback runs, so a later update() finds no worker and
    // cannot report twice; the local keeps the worker alive during the call.
    std::shared_ptr<Worker> finished = std::move(worker);
    worker.reset();
    if (finishedCallback) finishedCallback(finished);
    // Checked after the callback, which may have changed what this behaviour is attached to.
    if (objectPtr()) engine::Runtime::current().destroy(object());
}

}  // namespace Quillon
