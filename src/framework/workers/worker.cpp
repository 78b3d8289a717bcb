/*
 * Runs a job on its own thread and brings its end back to the owner. StartWorker() takes a clock
 * ticket and starts a thread on Run(), which closes with SetStopped(); from there the clock leads
 * to Release(), and only that turns Stopped() true. So stopped marks the end of the thread's work
 * and released what the owner may see, both under stopLock, while progress has a lock of its own.
 */
#include "framework/workers/worker.h"

#include <cassert>
#include <exception>

#include "engine/log.h"
#include "platform/support/thread_registry.h"

namespace Quillon {
namespace {

// Standard C++ exceptions carry no trace, so the trace part stays empty.
std::string failureText(const std::string& message, const std::string& trace = {}) { return message + "\n" + trace; }

}  // namespace

void Worker::StartWorker() {
    std::shared_ptr<Worker> self = weak_from_this().lock();
    if (!self) {
        assert(false && "a Worker must be held by std::shared_ptr before StartWorker()");
        engine::log::error("[Worker] StartWorker needs a worker held by std::shared_ptr; the job is not started.");
        return;
    }
    // Test and set are one step, so of two threads calling at once only one gets past.
    if (started_.exchange(true)) {
        assert(false && "StartWorker() called twice");
        engine::log::error("[Worker] StartWorker called again on a started worker; ignored.");
        return;
    }
    // The stop callback holds the worker weakly, so it does not keep a finished worker alive; the
    // thread body holds it strongly.
    std::weak_ptr<Worker> weak = self;
    ticket_ = platform::BackgroundClock::process().take(WorkName(), ScheduledSeconds());
    platform::ThreadRegistry::process().start([self] { self->Run(); },
                                              [weak] {
                                                  if (auto w = weak.lock()) w->Stop();
                                              });
}

void Worker::Stop() {
    std::lock_guard lock(stopLock);
    stopping = true;
}

bool Worker::Stopping() const {
    std::lock_guard lock(stopLock);
    return stopping;
}

bool Worker::Stopped() const {
    std::lock_guard lock(stopLock);
    return released;
}

float Worker::Progress() const {
    if (ticket_ && !Stopped() && platform::BackgroundClock::process().fixedStep())
        return static_cast<float>(platform::BackgroundClock::process().scheduledProgress(ticket_));
    std::lock_guard lock(progressLock);
    return progress;
}

void Worker::Progress(float value) {
    std::lock_guard lock(progressLock);
    progress = value;
}

void Worker::Run() {
    try {
        // A stop asked for before this point still lets Begin() run, but no DoWork().
        Begin();
        while (!Stopping()) DoWork();
    } catch (const std::exception& e) {
        // Written before Release() sets its flag under stopLock, so an owner that has seen
        // Stopped() reads the whole text.
        error = failureText(e.what());
    } catch (...) {
        error = failureText("unknown failure");
    }
    SetStopped();
}

void Worker::SetStopped() {
    {
        std::lock_guard lock(stopLock);
        if (stopped) return;
        stopped = true;
    }
    // At once in real time; at the job's frame in a fixed-step run. The
    // clock holds the worker until then, as the thread did.
    std::shared_ptr<Worker> self = weak_from_this().lock();
    if (!self) {
        Release();  // run without StartWorker(): there is no ticket either
        return;
    }
    platform::BackgroundClock::finish(ticket_, [self] { self->Release(); });
}

void Worker::Release() {
    {
        std::lock_guard lock(stopLock);
        released = true;
    }
    // Called with stopLock free, because the callback may call Stopped() or Stop(), which take
    // that non-recursive lock.
    if (OnStopped) OnStopped();
}

}  // namespace Quillon
