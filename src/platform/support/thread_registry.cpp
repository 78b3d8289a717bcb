/*
 * Runs background jobs on threads of their own and keeps them in a list until they are joined. An
 * ended flag, shared between a thread and its entry, tells start() which threads can be joined
 * without a long wait and stopAndJoinAll() which ones need no stop request. The list is touched
 * only under the mutex.
 */
#include "platform/support/thread_registry.h"

#include <cstdio>
#include <exception>

namespace platform {

ThreadRegistry& ThreadRegistry::process() {
    static ThreadRegistry registry;
    return registry;
}

ThreadRegistry::~ThreadRegistry() { stopAndJoinAll(); }

void ThreadRegistry::start(std::function<void()> body, std::function<void()> requestStop) {
    auto ended = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(mutex_);
    reapEnded();
    std::thread thread([body = std::move(body), ended]() mutable {
        try {
            body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "[error] background thread ended by an exception: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "[error] background thread ended by an unknown exception\n");
        }
        body = nullptr;  // what the body holds goes before the thread counts as ended
        *ended = true;
    });
    entries_.push_back({std::move(thread), std::move(requestStop), std::move(ended)});
}

void ThreadRegistry::reapEnded() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (*it->ended) {
            // Setting the flag is the last step of the thread's function, so this join waits only
            // for it to return.
            it->thread.join();
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void ThreadRegistry::stopAndJoinAll() {
    const auto self = std::this_thread::get_id();
    for (;;) {
        // Entries are moved out so that stop requests and joins run with the mutex free; a body
        // calling start() meanwhile would otherwise block on it while being joined. The thread it
        // starts is found on the next pass.
        std::vector<Entry> batch;
        {
            std::lock_guard lock(mutex_);
            for (auto it = entries_.begin(); it != entries_.end();) {
                if (it->thread.get_id() == self) {
                    ++it;  // the calling thread cannot wait for itself
                } else {
                    batch.push_back(std::move(*it));
                    it = entries_.erase(it);
                }
            }
        }
        if (batch.empty()) return;
        for (auto& e : batch)
            if (e.requestStop && !*e.ended) e.requestStop();
        for (auto& e : batch) e.thread.join();
    }
}

std::size_t ThreadRegistry::liveCount() const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (auto& e : entries_)
        if (!*e.ended) ++n;
    return n;
}

}  // namespace platform
