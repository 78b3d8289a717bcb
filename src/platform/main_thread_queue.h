// MainThreadQueue: hands work from any thread to the main thread. Every
// asynchronous result of the device services arrives through it, so the
// system's state needs no locks.
//
//   queue.post([result] { use(result); });   // any thread
//   queue.drain();                           // main thread, once per frame
//
// A task posted while drain() runs waits for the next drain, so a task that
// posts again cannot keep one frame busy forever.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace platform {

class MainThreadQueue {
public:
    void post(std::function<void()> task);

    // Runs, on the calling thread, the tasks queued when the call began, in
    // the order they were posted. Returns how many ran. If a task throws, the
    // tasks after it stay queued for the next drain.
    std::size_t drain();

    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
};

}  // namespace platform
