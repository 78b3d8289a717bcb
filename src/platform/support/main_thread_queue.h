// MainThreadQueue: hands work from any thread to the main thread. Every
// asynchronous result of the device services arrives through it, so the
// system's state needs no locks.
//
//   queue.post([result] { use(result); });   // any thread
//   queue.drain();                           // main thread, once per frame
//
// A task posted while drain() runs waits for the next drain, so a task that
// posts again cannot keep one frame busy forever.
//
// drainWithFollowUps() is the other rule some callers need: a task that a
// running task posts from the draining thread joins this drain (after the
// tasks already in it), while posts from other threads still wait for the
// next one.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class MainThreadQueue {
public:
    void post(std::function<void()> task);

    // Runs, on the calling thread, the tasks queued when the call began, in
    // the order they were posted. Returns how many ran. If a task throws, the
    // tasks after it stay queued for the next drain.
    std::size_t drain();

    // Like drain(), but tasks posted by the running tasks on the calling
    // thread run in this drain too, first in, first out. Returns how many ran.
    std::size_t drainWithFollowUps();

    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
    // While drainWithFollowUps() runs: its thread, and how many tasks at the
    // front of tasks_ still belong to it.
    std::thread::id followUpThread_;
    std::size_t followUpBatch_ = 0;
    bool followingUp_ = false;
};

}  // namespace platform
