#include "platform/support/main_thread_queue.h"

#include <cassert>
#include <utility>

namespace platform {

void MainThreadQueue::post(std::function<void()> task) {
    assert(task && "posting an empty task");
    std::lock_guard lock(mutex_);
    if (followingUp_ && std::this_thread::get_id() == followUpThread_) {
        // A follow-up: last of the running batch, ahead of other threads' posts.
        tasks_.insert(tasks_.begin() + static_cast<std::ptrdiff_t>(followUpBatch_), std::move(task));
        ++followUpBatch_;
        return;
    }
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

std::size_t MainThreadQueue::drainWithFollowUps() {
    {
        std::lock_guard lock(mutex_);
        assert(!followingUp_ && "drainWithFollowUps is not re-entrant");
        followingUp_ = true;
        followUpThread_ = std::this_thread::get_id();
        followUpBatch_ = tasks_.size();
    }
    struct EndBatch {
        MainThreadQueue& q;
        ~EndBatch() {
            std::lock_guard lock(q.mutex_);
            q.followingUp_ = false;
            q.followUpBatch_ = 0;
        }
    } endBatch{*this};
    std::size_t ran = 0;
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard lock(mutex_);
            if (followUpBatch_ == 0) break;
            task = std::move(tasks_.front());
            tasks_.pop_front();
            --followUpBatch_;
        }
        task();
        ++ran;
    }
    return ran;
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace platform
