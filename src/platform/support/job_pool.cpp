/*
 * Runs queued closures on threads started as work arrives, and gates what reaches the main thread
 * with one shared flag. enqueue() and workLoop() meet at the deque guarded by mutex_; shutdown()
 * stops both, then joins the threads. Posted tasks hold their own reference to the flag, so they
 * can still test it after the pool is gone.
 */
#include "platform/support/job_pool.h"

#include <algorithm>
#include <cassert>
#include <exception>

namespace platform {

JobPool::JobPool(MainThreadQueue& mainThread, std::size_t threads)
    : mainThread_(mainThread), limit_(std::max<std::size_t>(1, threads)) {}

JobPool::~JobPool() { shutdown(); }

void JobPool::enqueue(std::function<void()> job) {
    std::unique_lock lock(mutex_);
    if (stopping_) {
        lock.unlock();  // the job (and what it holds) goes away outside the lock
        return;
    }
    jobs_.push_back(std::move(job));
    // A woken thread counts as idle until it retakes the lock, so the queue length is compared,
    // not idle_ with zero: two queued jobs and one idle thread start another.
    if (jobs_.size() > idle_ && threads_.size() < limit_) threads_.emplace_back([this] { workLoop(); });
    wake_.notify_one();
}

void JobPool::workLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        if (stopping_) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        job = nullptr;  // release what the job holds before waiting again
        lock.lock();
    }
}

std::string JobPool::runCatching(const std::function<void()>& f) {
    try {
        f();
        return {};
    } catch (const std::exception& e) {
        std::string what = e.what();
        return what.empty() ? std::string("job failed") : what;
    } catch (...) {
        return "job failed with an unknown exception";
    }
}

void JobPool::postToMainThread(std::function<void()> task) { post(open_, mainThread_, std::move(task)); }

void JobPool::post(const std::shared_ptr<std::atomic<bool>>& open, MainThreadQueue& queue, std::function<void()> task) {
    if (!*open) return;
    queue.post([open, task = std::move(task)]() mutable {
        // Tested again here, because shutdown() may come between the post and the drain.
        if (*open) task();
    });
}

void JobPool::shutdown() {
    // Declared outside the locked block, so captured objects are destroyed without mutex_ held.
    std::deque<std::function<void()>> dropped;
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
        dropped.swap(jobs_);
        threads.swap(threads_);
    }
    *open_ = false;
    wake_.notify_all();
    // Joined without the lock, which a waiting worker needs to wake and return.
    for (auto& t : threads) {
        assert(t.get_id() != std::this_thread::get_id() && "JobPool::shutdown called from one of its jobs");
        t.join();
    }
}

std::size_t JobPool::threadCount() const {
    std::lock_guard lock(mutex_);
    return threads_.size();
}

std::size_t JobPool::queued() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

}  // namespace platform
