/*
 * Checks how results of background work are tied to app time. In fixed-step mode take() issues a
 * ticket with a due time, finish() stores the result from whichever thread did the work, and
 * settle() at each frame hands over what is due, waiting for unfinished work up to a limit. In
 * real time there are no tickets and finish() runs the result at once. App times are passed in by
 * hand, so most tests need no real waiting.
 */
#include "platform/support/background_clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/support/job_pool.h"
#include "platform/wait_for.h"

namespace {

using platform::BackgroundClock;
using platform::TicketGuard;
using namespace std::chrono_literals;

TEST(BackgroundClock, InRealTimeThereAreNoTicketsAndReleasesRunAtOnce) {
    BackgroundClock clock;
    auto ticket = clock.take("work");
    EXPECT_FALSE(ticket);
    int released = 0;
    // A null ticket is valid here, so callers can use the same code in both modes.
    BackgroundClock::finish(ticket, [&] { ++released; });
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(clock.settle(1.0).empty());
}

TEST(BackgroundClock, ResultsArriveAtTheFrameTheirAppTimeNamesInTheOrderTheyWereQueued) {
    BackgroundClock clock;
    clock.startFixedStep(0, 10);
    std::vector<std::string> order;
    // Taken at app time 0, this is due at 0.5; the two below have no duration and are due at the
    // next frame. At 0.25 both arrive in the order they were taken, although "second" finished
    // first.
    auto later = clock.take("later", 0.5);
    auto first = clock.take("first");
    auto second = clock.take("second");
    // Finished out of order, and before they are due.
    BackgroundClock::finish(second, [&] { order.push_back("second"); });
    BackgroundClock::finish(later, [&] { order.push_back("later"); });
    BackgroundClock::finish(first, [&] { order.push_back("first"); });
    EXPECT_TRUE(order.empty()) << "nothing arrives between frames";

    EXPECT_TRUE(clock.settle(0.25).empty());
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(clock.settle(0.45).empty());
    EXPECT_EQ(order.size(), 2u) << "'later' is due at 0.5";
    clock.settle(0.5);
    EXPECT_EQ(order.back(), "later");
    EXPECT_EQ(clock.openTickets(), 0u);
}

TEST(BackgroundClock, WorkTakenInAFrameIsNeverReleasedInThatFrame) {
    BackgroundClock clock;
    clock.startFixedStep(0, 10);
    clock.settle(1.0);  // the frame starts
    int released = 0;
    auto ticket = clock.take("now");
    BackgroundClock::finish(ticket, [&] { ++released; });
    EXPECT_EQ(released, 0);
    // The next frame at 60 per second. Even work without a duration waits for it, so the result
    // does not depend on how fast the work ran.
    clock.settle(1.0 + 1.0 / 60);
    EXPECT_EQ(released, 1);
}

TEST(BackgroundClock, AFrameWaitsForDueWorkThatIsStillRunning) {
    BackgroundClock clock;
    clock.startFixedStep(0, 30);
    auto ticket = clock.take("slow work");
    // Atomic because the worker and the test's thread both touch it.
    std::atomic<bool> released{false};
    std::thread worker([&] {
        std::this_thread::sleep_for(50ms);  // slower than the frame that wants it
        BackgroundClock::finish(ticket, [&] { released = true; });
    });
    EXPECT_TRUE(clock.settle(0.1).empty());
    EXPECT_TRUE(released) << "settle returned before the work was handed over";
    worker.join();
}

TEST(BackgroundClock, WorkLateBeyondTheLimitIsNamedAndThenArrivesAsInRealTime) {
    BackgroundClock clock;
    // The work is never finished before settle(), so the tiny limit is what ends the wait and
    // keeps the test short.
    clock.startFixedStep(0, 0.02);
    auto ticket = clock.take("the import of photo.png");
    EXPECT_EQ(clock.settle(0.1), (std::vector<std::string>{"the import of photo.png"}));
    EXPECT_EQ(clock.openTickets(), 0u);
    int released = 0;
    BackgroundClock::finish(ticket, [&] { ++released; });
    EXPECT_EQ(released, 1) << "no longer tracked: handed over as it finishes";
}

TEST(BackgroundClock, DroppedWorkNeverHoldsAFrame) {
    BackgroundClock clock;
    clock.startFixedStep(0, 30);
    { TicketGuard dropped(clock.take("dropped")); }
    // The bound of 10 s lies well under the clock's limit of 30, so a settle() that waited out the
    // limit for the dropped ticket would fail here.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(clock.settle(0.1).empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_EQ(clock.openTickets(), 0u);
}

TEST(BackgroundClock, StoppingHandsOverWhatFinishedAndLetsTheRestArriveAsItFinishes) {
    BackgroundClock clock;
    clock.startFixedStep(0, 10);
    int done = 0, running = 0;
    // Both are due at 5 and no frame is ever settled, so it is stop() alone that hands over the
    // finished one.
    auto finished = clock.take("finished", 5);
    auto unfinished = clock.take("unfinished", 5);
    BackgroundClock::finish(finished, [&] { ++done; });
    clock.stop();
    EXPECT_EQ(done, 1);
    BackgroundClock::finish(unfinished, [&] { ++running; });
    EXPECT_EQ(running, 1);
    EXPECT_FALSE(clock.fixedStep());
    EXPECT_FALSE(clock.take("after")) << "real time again";
}

TEST(BackgroundClock, OnlyTheMainThreadTakesTickets) {
    BackgroundClock clock;
    clock.startFixedStep(0, 10);
    // Starts out non-null, so the null seen afterwards can only come from take() on the other
    // thread.
    BackgroundClock::TicketPtr fromAnother = std::make_shared<BackgroundClock::Ticket>();
    std::thread([&] { fromAnother = clock.take("elsewhere"); }).join();
    EXPECT_FALSE(fromAnother);
    EXPECT_TRUE(clock.take("here"));
}

TEST(BackgroundClock, ScheduledProgressIsTheShareOfTheDurationThatHasPassed) {
    BackgroundClock clock;
    clock.startFixedStep(1, 10);
    auto ticket = clock.take("import", 2);
    auto instant = clock.take("instant");
    BackgroundClock::finish(instant, {});
    struct Case {
        double appTime, progress;
    };
    // Taken at 1 with a duration of 2, the ticket is due at 3. At 1.5 the share is (1.5 - 1) / 2 =
    // 0.25, at 2.9 it is 0.95.
    for (Case c : {Case{1.5, 0.25}, Case{2, 0.5}, Case{2.9, 0.95}}) {
        clock.settle(c.appTime);
        EXPECT_NEAR(clock.scheduledProgress(ticket), c.progress, 1e-9) << c.appTime;
    }
    EXPECT_EQ(clock.scheduledProgress(instant), 0);
    EXPECT_EQ(clock.scheduledProgress(nullptr), 0);
    // Finished before the frame at 3, where it falls due; otherwise settle() would wait for it up
    // to the limit.
    BackgroundClock::finish(ticket, {});
    clock.settle(3);
}

// The jobs pool on the process clock: a job that finishes second still
// arrives second, where in real time it would arrive first.
TEST(BackgroundClock, JobPoolResultsArriveInSubmissionOrderOnAFixedStepClock) {
    // The pool is given no clock and uses the one of the process. It is shared by all tests, so it
    // must be stopped at the end or later ones would start in fixed-step mode.
    BackgroundClock& clock = BackgroundClock::process();
    clock.startFixedStep(0, 30);
    platform::MainThreadQueue queue;
    std::vector<int> arrived;
    {
        // Two workers are needed: the first job blocks until the second opens the gate, and a
        // single worker would never get to the second.
        platform::JobPool pool(queue, 2);
        platform_test::Gate firstMayEnd;
        pool.submit([&] { firstMayEnd.wait(); }, [&](const std::string&) { arrived.push_back(1); }, "first");
        pool.submit([&] { firstMayEnd.open(); }, [&](const std::string&) { arrived.push_back(2); }, "second");
        EXPECT_TRUE(clock.settle(0.1).empty());
        queue.drain();
        pool.shutdown();
    }
    clock.stop();
    EXPECT_EQ(arrived, (std::vector<int>{1, 2}));
}

}  // namespace
