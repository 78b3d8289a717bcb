/*
 * Exercises a queue that any thread may post to and whose tasks run on the thread that drains it.
 * A plain drain runs what was queued when it began, while drainWithFollowUps also runs tasks that
 * the draining thread posts meanwhile. Both return the number of tasks run, and a task that throws
 * ends the drain with the later tasks still queued.
 */
#include "platform/support/main_thread_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::MainThreadQueue;

TEST(MainThreadQueue, TasksFromWorkerThreadsRunOnlyInDrainOnTheDrainingThreadInPostOrder) {
    MainThreadQueue queue;
    constexpr int kThreads = 4, kTasks = 500;
    std::atomic<int> ran{0};
    // These two containers have no lock because tasks touch them only while the test thread
    // drains, after the workers are joined.
    std::vector<std::thread::id> runThreads;
    std::map<int, std::vector<int>> orderPerThread;

    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kTasks; ++i) {
                queue.post([&, t, i] {
                    ++ran;
                    runThreads.push_back(std::this_thread::get_id());
                    orderPerThread[t].push_back(i);
                });
            }
        });
    }
    for (auto& w : workers) w.join();

    EXPECT_EQ(ran, 0) << "nothing may run before drain";
    EXPECT_EQ(queue.pending(), std::size_t(kThreads * kTasks));
    EXPECT_EQ(queue.drain(), std::size_t(kThreads * kTasks));
    EXPECT_EQ(ran, kThreads * kTasks);
    for (auto id : runThreads) ASSERT_EQ(id, std::this_thread::get_id());
    // Order is checked per posting thread; how the four threads' posts interleave is left open.
    for (auto& [t, order] : orderPerThread) {
        for (int i = 0; i < kTasks; ++i) ASSERT_EQ(order[i], i) << "thread " << t;
    }
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(MainThreadQueue, TaskPostedDuringDrainWaitsForTheNextDrain) {
    MainThreadQueue queue;
    int runs = 0;
    // The task posts itself again, so a drain that also ran newly posted tasks would never end.
    std::function<void()> again = [&] {
        ++runs;
        queue.post(again);
    };
    queue.post(again);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueue, ThrowingTaskLeavesTheRestQueued) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.post([&] { order.push_back(1); });
    queue.post([] { throw std::runtime_error("boom"); });
    queue.post([&] { order.push_back(3); });
    EXPECT_THROW(queue.drain(), std::runtime_error);
    EXPECT_EQ(order, std::vector<int>{1});
    // The first task ran and the second was used up by its throw, which leaves only the third.
    EXPECT_EQ(queue.pending(), 1u);
    queue.drain();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

}  // namespace

namespace {

TEST(MainThreadQueue, FollowUpsFromTheDrainingThreadJoinTheDrainAndOtherThreadsWaitForTheNext) {
    MainThreadQueue queue;
    std::vector<std::string> order;
    queue.post([&] {
        order.push_back("a");
        queue.post([&] { order.push_back("a's follow-up"); });
        // The join makes this post happen in the middle of the drain, before "b" runs. It also
        // needs the queue to accept posts from elsewhere while a task runs, or the test would hang
        // here.
        std::thread([&] { queue.post([&] { order.push_back("other thread"); }); }).join();
    });
    queue.post([&] { order.push_back("b"); });

    EXPECT_EQ(queue.drainWithFollowUps(), 3u);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a's follow-up"}));
    EXPECT_EQ(queue.pending(), 1u);
    queue.post([&] { order.push_back("later"); });
    queue.drain();
    // What the other thread posted was queued before "later", so it runs first.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a's follow-up", "other thread", "later"}));
}

TEST(MainThreadQueue, ThrowingTaskEndsAFollowUpDrainAndTheQueueStaysUsable) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.post([] { throw std::runtime_error("boom"); });
    queue.post([&] { order.push_back(2); });
    EXPECT_THROW(queue.drainWithFollowUps(), std::runtime_error);
    EXPECT_EQ(queue.pending(), 1u);
    queue.post([&] { order.push_back(3); });  // after the failed drain: an ordinary post again
    // Both the task left over from the failed drain and the new one run, in post order.
    EXPECT_EQ(queue.drainWithFollowUps(), 2u);
    EXPECT_EQ(order, (std::vector<int>{2, 3}));
}

}  // namespace
