/*
 * Checks the life of a background worker: Begin runs once, then DoWork repeats until a stop or a
 * failure, then the worker reads as stopped and OnStopped is called. The tests without a runtime
 * poll with waitFor, and there OnStopped comes on the worker's own thread. Under the fixture's
 * fixed-step clock the stop shows in a frame, and OnStopped runs on the main thread. State shared
 * with a worker is atomic, or is read only after a signal that it has been written.
 */
#include "framework/workers/worker.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "framework/workers_fixture.h"
#include "platform/support/thread_registry.h"

namespace {

using workerstest::Gate;
using workerstest::waitFor;

// A job that counts its calls and fails or stops where it is told to.
class CountingJob : public Quillon::Worker {
public:
    enum class Fail { Nowhere, InBegin, InDoWork, WithNonStandardThrow };
    Fail fail = Fail::Nowhere;
    bool oneShot = false;
    // Atomic because the tests read them while the worker's thread may still be counting.
    std::atomic<int> begins{0}, units{0};
    int result = -1;  // written only by a DoWork that succeeds
    std::atomic<bool>* destroyed = nullptr;
    Gate* gate = nullptr;  // DoWork waits here first, when set

    // Raises a flag that lives outside the job, so a test can see the destruction after giving up
    // its own pointer.
    ~CountingJob() override {
        if (destroyed) *destroyed = true;
    }

protected:
    void Begin() override {
        ++begins;
        if (fail == Fail::InBegin) throw std::runtime_error("no level bytes");
    }
    void DoWork() override {
        if (gate) gate->wait();
        ++units;
        if (fail == Fail::InDoWork) throw std::runtime_error("region 7 has no triangles");
        if (fail == Fail::WithNonStandardThrow) throw 7;
        // Reached only if nothing was thrown, so a failed unit leaves the -1 in place.
        result = units;
        if (oneShot) Stop();
        else std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

TEST(Worker, DoWorkRunsUntilAStopIsAskedForAndNotAtAllWhenAskedBeforeTheStart) {
    struct Case {
        const char* what;
        bool stopBeforeStart;
        bool oneShot;
        int units;
    };
    const Case cases[] = {
        {"stop before start: Begin runs, DoWork never", true, false, 0},
        {"one-shot job that stops itself: DoWork exactly once", false, true, 1},
    };
    for (const auto& c : cases) {
        auto job = std::make_shared<CountingJob>();
        job->oneShot = c.oneShot;
        // A stop asked for before the start is remembered: Begin still runs once, but DoWork is
        // never entered.
        if (c.stopBeforeStart) job->Stop();
        job->StartWorker();
        ASSERT_TRUE(waitFor([&] { return job->Stopped(); })) << c.what;
        EXPECT_EQ(job->begins, 1) << c.what;
        EXPECT_EQ(job->units, c.units) << c.what;
        EXPECT_EQ(job->error, "") << c.what;
    }
}

TEST(Worker, AFailureEndsTheJobAsStoppedWithItsMessageAndALineBreak) {
    using Fail = CountingJob::Fail;
    struct Case {
        Fail fail;
        int units;
        std::string error;
    };
    // The message of a standard exception is kept with a line break added; a thrown int carries no
    // message, so a fixed text takes its place. A failure in Begin leaves the units at 0, one in
    // DoWork leaves them at 1.
    const Case cases[] = {
        {Fail::InBegin, 0, "no level bytes\n"},
        {Fail::InDoWork, 1, "region 7 has no triangles\n"},
        {Fail::WithNonStandardThrow, 1, "unknown failure\n"},
    };
    for (const auto& c : cases) {
        auto job = std::make_shared<CountingJob>();
        job->fail = c.fail;
        job->StartWorker();
        ASSERT_TRUE(waitFor([&] { return job->Stopped(); })) << c.error;
        EXPECT_EQ(job->error, c.error);
        EXPECT_EQ(job->units, c.units) << c.error << ": the loop ends at the failure";
        EXPECT_EQ(job->result, -1) << c.error << ": results stay as they were";
        // Stopping() tells of a request, Stopped() of the end; a failure sets only the second.
        EXPECT_FALSE(job->Stopping()) << c.error << ": nobody asked for the stop";
    }
}

TEST(Worker, OnStoppedRunsOnTheWorkerThreadOnceStoppedReadsTrue) {
    auto job = std::make_shared<CountingJob>();
    job->oneShot = true;
    std::atomic<bool> called{false}, stoppedSeen{false};
    std::thread::id calledOn;
    // A plain pointer, because a shared one held by the job's own callback would form a cycle and
    // the job would never be freed.
    CountingJob* raw = job.get();
    job->OnStopped = [&, raw] {
        calledOn = std::this_thread::get_id();
        stoppedSeen = raw->Stopped();
        // Set last: the waiting test reads the plain thread id only after it has seen this atomic
        // flag, so the id is written by then.
        called = true;
    };
    job->StartWorker();
    ASSERT_TRUE(waitFor([&] { return called.load(); }));
    EXPECT_TRUE(stoppedSeen);
    EXPECT_NE(calledOn, std::this_thread::get_id());
}

TEST(Worker, ADroppedWorkerIsKeptAliveByItsThreadUntilItHasEnded) {
    // The worker's thread reaches these locals through pointers and references, so the test must
    // not return normally before it has seen the destruction.
    std::atomic<bool> destroyed{false}, onStopped{false};
    Gate gate;
    auto job = std::make_shared<CountingJob>();
    job->destroyed = &destroyed;
    job->gate = &gate;
    job->OnStopped = [&] { onStopped = true; };
    job->StartWorker();

    // Cancel the way an owner does: ask for the stop and let go, mid-unit.
    job->Stop();
    job.reset();
    EXPECT_FALSE(destroyed) << "the running thread still holds the worker";
    gate.open();
    ASSERT_TRUE(waitFor([&] { return destroyed.load(); }));
    // Checked without a wait, because OnStopped has to come before the worker is destroyed.
    EXPECT_TRUE(onStopped);
}

class WorkerShutdownTest : public workerstest::WorkersTest {};

TEST_F(WorkerShutdownTest, EngineShutdownStopsAndWaitsForWorkersNobodyStopped) {
    std::atomic<bool> destroyed{false};
    auto job = std::make_shared<CountingJob>();  // loops until asked to stop
    job->destroyed = &destroyed;
    job->StartWorker();
    // Makes sure the loop is running before the owner lets go, so that shutdown meets a busy
    // worker.
    ASSERT_TRUE(waitFor([&] { return job->units > 0; }));
    job.reset();  // the owner went away without a stop

    // Destroying the runtime has to stop the worker and wait for its thread; the checks below
    // therefore do not poll.
    rt_.reset();
    EXPECT_TRUE(destroyed) << "the worker's thread ended before the engine was gone";
    EXPECT_EQ(platform::ThreadRegistry::process().liveCount(), 0u);
}

}  // namespace

// On a fixed-step clock a worker's stop is part of the run: it shows at the
// frame its schedule names, never earlier, and that frame waits for it.
class SleepyJob : public Quillon::Worker {
public:
    double scheduled = 0;
    std::chrono::milliseconds takes{0};
    std::thread::id onStoppedThread;

protected:
    void Begin() override {}
    void DoWork() override {
        std::this_thread::sleep_for(takes);  // a job slower than the frame that wants it
        // Differs from both 0.5 and 1, so the last check can tell the job's own progress from the
        // schedule's.
        Progress(0.9f);
        Stop();
    }
    double ScheduledSeconds() const override { return scheduled; }
};

TEST_F(WorkerShutdownTest, AFixedStepFrameWaitsForAWorkerThatIsDueAndShowsNoStopBeforeItsTime) {
    auto slow = std::make_shared<SleepyJob>();
    // With a schedule of 0 the job is due in the very next frame, yet its work takes 40 ms, so
    // that frame has to wait.
    slow->takes = std::chrono::milliseconds(40);
    slow->OnStopped = [raw = slow.get()] { raw->onStoppedThread = std::this_thread::get_id(); };
    slow->StartWorker();
    EXPECT_FALSE(slow->Stopped());
    frames(1);
    EXPECT_TRUE(slow->Stopped()) << "the next frame waited for the job";
    EXPECT_EQ(slow->onStoppedThread, std::this_thread::get_id()) << "OnStopped runs in that frame, on the main thread";

    auto scheduled = std::make_shared<SleepyJob>();
    scheduled->scheduled = 0.5;
    scheduled->StartWorker();
    const int due = static_cast<int>(std::ceil(0.5 / rt().time().fixedStepSeconds()));
    // The three runs add up to due frames even when due is odd: 5 splits into 2, 2 and 1.
    frames(due / 2);
    EXPECT_FALSE(scheduled->Stopped()) << "done on its thread long ago, but not due";
    // Half the frames of a 0.5 second schedule are about 0.25 seconds, so a progress near 0.5; the
    // margin takes up the rounding to whole frames.
    EXPECT_NEAR(scheduled->Progress(), 0.5, 0.05) << "the progress shown is the schedule's";
    frames(due - due / 2 - 1);
    EXPECT_FALSE(scheduled->Stopped());
    frames(1);
    EXPECT_TRUE(scheduled->Stopped());
    EXPECT_FLOAT_EQ(scheduled->Progress(), 0.9f) << "once stopped, the job's own progress";
}
