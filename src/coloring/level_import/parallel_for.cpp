/*
 * Hands out item numbers from one shared atomic counter, so a worker that finishes early takes the
 * next item. The calling thread works too, as worker 0.
 */
#include "coloring/level_import/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace level_import {

int resolveThreadCount(int threads) {
    if (threads > 0) return threads;
    return std::max(1u, std::thread::hardware_concurrency());
}

void parallelFor(std::size_t count, int threads, const std::function<void(int, std::size_t)>& body) {
    // Never more workers than items, and at least one: 8 threads for 3 items gives workers 0 to 2.
    const int n = static_cast<int>(
        std::min<std::size_t>(static_cast<std::size_t>(resolveThreadCount(threads)), std::max<std::size_t>(count, 1)));
    std::atomic<std::size_t> nextItem{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    std::mutex errorLock;
    auto run = [&](int worker) {
        for (;;) {
            std::size_t i = nextItem.fetch_add(1);
            // Items already started on other threads still finish after a failure.
            if (i >= count || failed) return;
            try {
                body(worker, i);
            } catch (...) {
                std::lock_guard lock(errorLock);
                if (!error) error = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::thread> pool;
    for (int w = 1; w < n; ++w) pool.emplace_back(run, w);
    run(0);
    // After the joins no worker can touch error, so it is read without the lock.
    for (std::thread& t : pool) t.join();
    if (error) std::rethrow_exception(error);
}

}  // namespace level_import
