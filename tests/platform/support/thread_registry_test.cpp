/*
 * Runs real threads through a registry and checks that they are gone after shutdown, after a
 * normal end and after an exception. The thread bodies, or the objects they hold, update atomic
 * counters that the test thread reads.
 */
#include "platform/support/thread_registry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

// What a background loop holds; records whether it is still alive.
struct Job {
    std::atomic<bool> stop{false};
    std::atomic<int>* alive;
    explicit Job(std::atomic<int>* a) : alive(a) { ++*alive; }
    ~Job() { --*alive; }
};

TEST(ThreadRegistry, ShutdownAsksLiveThreadsToStopAndWaitsUntilTheyAndWhatTheyHoldAreGone) {
    platform::ThreadRegistry threads;
    std::atomic<int> alive{0};
    for (int i = 0; i < 3; ++i) {
        auto job = std::make_shared<Job>(&alive);
        // The stop request holds the job weakly and so adds no owner: once the local pointer goes
        // out of scope, the thread body's capture keeps the job alive.
        std::weak_ptr<Job> weak = job;
        threads.start(
            [job] {
                while (!job->stop) std::this_thread::sleep_for(1ms);
            },
            [weak] {
                if (auto j = weak.lock()) j->stop = true;
            });
    }
    threads.start([] {});  // ends by itself, with nothing to ask
    EXPECT_EQ(alive, 3) << "only the threads hold the jobs";

    threads.stopAndJoinAll();
    EXPECT_EQ(threads.liveCount(), 0u);
    EXPECT_EQ(alive, 0);
}

TEST(ThreadRegistry, EndedThreadsAreJoinedAsNewOnesStartAndAThrowingBodyEndsOnlyItsThread) {
    platform::ThreadRegistry threads;
    std::atomic<int> ended{0};
    threads.start([&] {
        ++ended;
        throw std::runtime_error("a body that throws");
    });
    threads.start([&] { ++ended; });
    // A body raises ended before it has returned or thrown, so a second loop waits for the live
    // count to fall. One deadline bounds both loops.
    auto end = std::chrono::steady_clock::now() + 10s;
    while (ended < 2 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
    while (threads.liveCount() > 0 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(threads.liveCount(), 0u);

    threads.start([&] { ++ended; });  // reaps the two ended ones
    threads.stopAndJoinAll();
    EXPECT_EQ(ended, 3);
}

}  // namespace
