#include "platform/main_thread_queue.h"

#include <cassert>
#include <utility>

namespace platform {

void MainThreadQueue::post(std::function<void()> task) {
    assert(task && "posting an empty task");
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

std::size_t MainThreadQueue::drain() {
    std::size_t count = pending();
    // One task at a time, outside the lock: a task may post, and a throwing
    // task must not take the rest of the batch with it.
    for (std::size_t i = 0; i < count; ++i) {
        std::function<void()> task;
        {
            std::lock_guard lock(mutex_);
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
    return count;
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace platform
