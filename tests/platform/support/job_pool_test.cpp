/*
 * Exercises a pool that runs jobs on worker threads and hands each outcome to a callback through a
 * MainThreadQueue. A submitted job waits, runs on a pool thread, and its callback then sits in the
 * queue until the test thread drains it. Gates hold jobs inside their threads so that the pool can
 * be looked at in a known state. What callbacks write needs no lock, as they run on the test
 * thread; what jobs write is atomic or under a mutex.
 */
#include "platform/support/job_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/wait_for.h"

namespace {

using platform::JobPool;
using platform::JobResult;
using platform::MainThreadQueue;
using platform_test::Gate;
using platform_test::waitFor;
using namespace std::chrono_literals;

TEST(JobPool, NeverRunsMoreJobsAtOnceThanItsThreads) {
    MainThreadQueue queue;
    JobPool pool(queue, 2);
    std::atomic<int> running{0}, most{0}, finished{0};
    Gate gate;
    int callbacks = 0;
    for (int i = 0; i < 6; ++i) {
        pool.submit(
            [&] {
                int now = ++running;
                // Raises the maximum without a lock: a failed exchange reloads seen, and the loop
                // ends once the stored value is at least now.
                for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {}
                gate.wait();
                --running;
                ++finished;
            },
            [&](const std::string& error) {
                EXPECT_EQ(error, "");
                ++callbacks;
            });
    }
    ASSERT_TRUE(waitFor([&] { return running == 2; }));
    std::this_thread::sleep_for(20ms);  // room for a third job to start if the bound were broken
    EXPECT_EQ(running, 2);
    EXPECT_EQ(pool.queued(), 4u);
    gate.open();
    // One open lets through the two held jobs and the four still waiting. Callbacks run in a
    // drain, so the wait has to drain as it goes.
    ASSERT_TRUE(platform_test::drainUntil(queue, [&] { return callbacks == 6; }));
    EXPECT_EQ(most, 2);
    EXPECT_EQ(pool.threadCount(), 2u);
}

TEST(JobPool, ResultsArriveOnTheDrainingThreadInTheOrderTheJobsFinished) {
    MainThreadQueue queue;
    // Three threads, so that all three jobs can stand at their gates together; with fewer, gate 2
    // could be opened for a job that has no thread yet.
    JobPool pool(queue, 3);
    Gate gates[3];
    std::vector<std::pair<int, std::thread::id>> delivered;
    for (int i = 0; i < 3; ++i) {
        pool.submit(
            [&gates, i] {
                gates[i].wait();
                return i * 10;
            },
            [&](JobResult<int> r) {
                ASSERT_TRUE(r.ok()) << r.error;
                delivered.emplace_back(*r.value, std::this_thread::get_id());
            });
    }
    for (int i : {2, 0, 1}) {  // finish in another order than submitted
        // Waiting until each result is in the queue before opening the next gate fixes the
        // finishing order as 2, 0, 1, hence the values 20, 0, 10.
        std::size_t before = queue.pending();
        gates[i].open();
        ASSERT_TRUE(waitFor([&] { return queue.pending() == before + 1; }));
    }
    EXPECT_TRUE(delivered.empty()) << "nothing is delivered outside a drain";
    queue.drain();
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[0].first, 20);
    EXPECT_EQ(delivered[1].first, 0);
    EXPECT_EQ(delivered[2].first, 10);
    for (auto& [value, thread] : delivered) EXPECT_EQ(thread, std::this_thread::get_id()) << value;
}

TEST(JobPool, ShutdownWaitsForRunningJobsDropsWaitingOnesAndRunsNoCallbackAfterwards) {
    MainThreadQueue queue;
    JobPool pool(queue, 1);
    std::vector<std::string> ran, called;
    std::mutex ranMutex;
    auto job = [&](std::string name, Gate* gate) {
        // name and gate are captured by value because job's parameters are gone by the time the
        // pool runs the closure.
        return [&, name, gate] {
            if (gate) gate->wait();
            std::lock_guard lock(ranMutex);
            ran.push_back(name);
        };
    };
    auto done = [&](std::string name) { return [&, name](const std::string&) { called.push_back(name); }; };

    pool.submit(job("finished", nullptr), done("finished"));
    ASSERT_TRUE(waitFor([&] { return queue.pending() == 1; })) << "its callback waits in the queue";
    Gate gate;
    pool.submit(job("running", &gate), done("running"));
    pool.submit(job("waiting", nullptr), done("waiting"));
    ASSERT_TRUE(waitFor([&] { return pool.queued() == 1; })) << "the one thread is held by the running job";

    // The running job is let go only while shutdown is already waiting for it.
    std::thread opener([&] {
        // The delay gives the main thread time to enter shutdown. The gate has to be opened from
        // another thread, since shutdown blocks until the running job ends.
        std::this_thread::sleep_for(50ms);
        gate.open();
    });
    pool.shutdown();
    opener.join();
    {
        std::lock_guard lock(ranMutex);
        EXPECT_EQ(ran, (std::vector<std::string>{"finished", "running"}))
            << "the running job ended before shutdown returned; the waiting one never ran";
    }
    pool.submit(job("after", nullptr), done("after"));
    std::this_thread::sleep_for(20ms);
    queue.drain();
    EXPECT_TRUE(called.empty()) << "no callback runs once the pool is shut down, queued or not";
    EXPECT_EQ(pool.threadCount(), 0u);
    std::lock_guard lock(ranMutex);
    EXPECT_EQ(ran.size(), 2u);
}

TEST(JobPool, AThrowingJobReportsItsErrorAndThePoolGoesOn) {
    MainThreadQueue queue;
    JobPool pool(queue, 1);
    std::vector<std::string> errors;
    std::optional<JobResult<int>> typed;
    pool.submit([] { throw std::runtime_error("level file is truncated"); },
                [&](const std::string& error) { errors.push_back(error); });
    pool.submit([] { throw 42; }, [&](const std::string& error) { errors.push_back(error); });
    // The return type is spelled out because a lambda that only throws deduces void, and this
    // callback takes a JobResult<int>.
    pool.submit([]() -> int { throw std::invalid_argument("no such colour"); },
                [&](JobResult<int> r) { typed = std::move(r); });
    pool.submit([] {}, [&](const std::string& error) { errors.push_back(error.empty() ? "ok" : error); });

    // With one thread the jobs finish in submit order, so errors can be checked by index.
    ASSERT_TRUE(platform_test::drainUntil(queue, [&] { return errors.size() == 3 && typed; }));
    EXPECT_EQ(errors[0], "level file is truncated");
    EXPECT_FALSE(errors[1].empty()) << "a throw of a non-exception still reports a failure";
    EXPECT_EQ(errors[2], "ok") << "the same thread runs the next job";
    EXPECT_FALSE(typed->ok());
    EXPECT_FALSE(typed->value);
    EXPECT_EQ(typed->error, "no such colour");
}

}  // namespace
