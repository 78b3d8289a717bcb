// JobPool: the one place short background jobs run (resource decoding, HTTPS
// transfers). A fixed number of threads take jobs from a queue in the order
// they were submitted; each job's result comes back on the main thread,
// through the MainThreadQueue, in the order the jobs finished.
//
//   platform::JobPool pool(queue, 4);
//   pool.submit([path] { return decode(path); },                       // a pool thread
//               [](platform::JobResult<Picture> r) { if (r.ok()) use(*r.value); });  // main thread
//   pool.submit([] { warmUp(); }, [](const std::string& error) { ... });
//   ...
//   queue.drain();      // once per frame: results arrive here
//
// In a fixed-step run each job takes a ticket of the BackgroundClock, so its
// done callback arrives in the frame after it was submitted, whatever the
// machine's speed (the frame waits for it there); `name` says what the job is
// when it does not finish in time.
//
// A job that throws does not take the process down: its done callback gets
// the exception's text as the error. shutdown() (and the destructor) drops
// the jobs that have not started, waits for the running ones, and from then
// on no done callback runs, even one already sitting in the queue, so a
// callback never runs against state its owner has freed. Jobs must not
// capture what the owner frees before the pool; they capture copies and
// shared state.
//
// Long-lived background loops do not belong here (they would hold a thread
// of the bound); they get a thread of their own through ThreadRegistry.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/support/background_clock.h"
#include "platform/support/main_thread_queue.h"

namespace platform {

namespace detail {
template <class F>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};
}  // namespace detail

template <class T>
struct JobResult {
    std::optional<T> value;  // empty when the job threw
    std::string error;       // empty on success
    bool ok() const { return error.empty(); }
};

class JobPool {
public:
    // threads: how many jobs run at once (at least one). Threads are started
    // as work arrives, up to that number, and kept until shutdown.
    JobPool(MainThreadQueue& mainThread, std::size_t threads);
    ~JobPool();
    JobPool(const JobPool&) = delete;
    JobPool& operator=(const JobPool&) = delete;

    // Runs work() on a pool thread. done (may be empty) then runs on the main
    // thread: with JobResult<R> when work returns an R, with the error text
    // (empty on success) when it returns nothing. After shutdown() nothing is
    // run and done is never called.
    template <class Work, class Done>
    void submit(Work work, Done done, std::string name = "a background job") {
        submitWithTicket(std::move(work), std::move(done), BackgroundClock::process().take(std::move(name)));
    }
    template <class Work>
    void submit(Work work) {
        submit(std::move(work), std::function<void(const std::string&)>{});
    }
    // As submit(), for work that waits on the world outside the app (a network
    // answer): it is not on a fixed-step run's clock, since nothing the app
    // does decides when the answer comes, and no frame waits for it.
    template <class Work, class Done>
    void submitOffClock(Work work, Done done) {
        submitWithTicket(std::move(work), std::move(done), nullptr);
    }

    // From any thread: a task for the main thread that is dropped if the pool
    // shuts down before the queue runs it.
    void postToMainThread(std::function<void()> task);

    // Main thread, never from inside a job. See the note at the top. Calling
    // it again does nothing.
    void shutdown();

    MainThreadQueue& mainThread() const { return mainThread_; }
    std::size_t threadLimit() const { return limit_; }
    // Threads started so far (never more than threadLimit()); 0 after shutdown.
    std::size_t threadCount() const;
    // Jobs submitted and not yet taken by a thread.
    std::size_t queued() const;

private:
    template <class Work, class Done>
    void submitWithTicket(Work work, Done done, BackgroundClock::TicketPtr clockTicket) {
        using R = std::invoke_result_t<Work&>;
        // Shared: a job copied into the queue's std::function must stay copyable.
        auto ticket = std::make_shared<TicketGuard>(std::move(clockTicket));
        enqueue([open = open_, queue = &mainThread_, ticket, work = std::move(work), done = std::move(done)]() mutable {
            if constexpr (std::is_void_v<R>) {
                std::string error = runCatching([&] { work(); });
                if (isEmpty(done)) return;
                ticket->finish([open, queue, done = std::move(done), error = std::move(error)]() mutable {
                    post(open, *queue, [done = std::move(done), error = std::move(error)]() mutable { done(error); });
                });
            } else {
                JobResult<R> result;
                result.error = runCatching([&] { result.value.emplace(work()); });
                if (isEmpty(done)) return;
                ticket->finish([open, queue, done = std::move(done), result = std::move(result)]() mutable {
                    post(open, *queue,
                         [done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
                });
            }
        });
    }
    void enqueue(std::function<void()> job);
    // Posts task for the main thread unless the pool has shut down. Static:
    // a job's result may be handed over after the pool is gone, and then
    // `open` reads false.
    static void post(const std::shared_ptr<std::atomic<bool>>& open, MainThreadQueue& queue,
                     std::function<void()> task);
    void workLoop();
    // The text of what f throws, or "" when it returns.
    static std::string runCatching(const std::function<void()>& f);
    template <class F>
    static bool isEmpty(const F& f) {
        if constexpr (detail::IsStdFunction<F>::value) return !f;
        else return false;  // a lambda or other callable is always there
    }

    MainThreadQueue& mainThread_;
    const std::size_t limit_;
    // Read by the tasks posted to the main thread; false once shut down.
    std::shared_ptr<std::atomic<bool>> open_ = std::make_shared<std::atomic<bool>>(true);
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace platform
