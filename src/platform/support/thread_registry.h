// ThreadRegistry: threads of their own for long background jobs (a worker
// that loops until it is told to stop), kept track of so that none outlives
// what it touches. Finished threads are joined as new ones start; at shutdown
// every live one is asked to stop and then waited for.
//
//   auto& threads = platform::ThreadRegistry::process();
//   threads.start([job] { job->Run(); },           // the thread's body; holds the job
//                 [weak] { if (auto j = weak.lock()) j->Stop(); });  // how shutdown asks it to end
//   ...
//   threads.stopAndJoinAll();   // the engine does this when it shuts down
//
// The body must not throw; an exception that escapes it ends only that
// thread and is written to stderr. Bounded, short jobs go to JobPool instead.
#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class ThreadRegistry {
public:
    // The registry of the process; joined at exit too, if anything is left.
    static ThreadRegistry& process();

    ThreadRegistry() = default;
    ~ThreadRegistry();
    ThreadRegistry(const ThreadRegistry&) = delete;
    ThreadRegistry& operator=(const ThreadRegistry&) = delete;

    // Starts body on a new thread and returns at once. requestStop (may be
    // empty) is called from the shutdown thread to ask the body to end early;
    // it must not block.
    void start(std::function<void()> body, std::function<void()> requestStop = {});

    // Asks every live thread to stop, then waits until all have ended,
    // including threads they start meanwhile. Called from a thread of the
    // registry, it waits for every other one.
    void stopAndJoinAll();

    // Threads started and not yet ended.
    std::size_t liveCount() const;

private:
    struct Entry {
        std::thread thread;
        std::function<void()> requestStop;
        std::shared_ptr<std::atomic<bool>> ended;
    };
    // Joins the threads that have ended; the caller holds mutex_.
    void reapEnded();

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace platform
