/*
 * Checks the behaviour that watches a worker and calls back once on its stop, then destroys the
 * object it sits on. The same steps run for a host made by StartWorker and for a behaviour added
 * to an existing object. The job's work ends at once, so the frame of the callback depends on its
 * schedule alone.
 */
#include "framework/workers/worker_behaviour.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/object.h"
#include "framework/workers/worker.h"
#include "framework/workers_fixture.h"

namespace {

// A one-shot job that is done at once but, on the fixture's fixed-step clock,
// shows as stopped only half a second of app time after it started.
class ScheduledJob : public Quillon::Worker {
protected:
    void Begin() override {}
    void DoWork() override { Stop(); }
    double ScheduledSeconds() const override { return 0.5; }
};

class WorkerBehaviourTest : public workerstest::WorkersTest {};

TEST_F(WorkerBehaviourTest, CallsBackOnceInTheFirstFrameAfterTheWorkerStoppedThenDestroysItsHost) {
    struct Case {
        const char* host;
        bool onExistingBehaviour;
    };
    for (const Case& c : {Case{"worker", false}, Case{"Other", true}}) {
        auto job = std::make_shared<ScheduledJob>();
        std::vector<std::shared_ptr<Quillon::Worker>> calls;
        auto record = [&](const std::shared_ptr<Quillon::Worker>& w) { calls.push_back(w); };
        engine::Ref<Quillon::WorkerBehaviour> watcher;
        if (c.onExistingBehaviour) {
            auto* b = rt().find(c.host)->addComponent<Quillon::WorkerBehaviour>();
            b->Run(job, record);
            // The Ref reads null once the behaviour is destroyed, which is checked below; the
            // plain pointer would dangle by then.
            watcher = b->ref<Quillon::WorkerBehaviour>();
        } else {
            watcher = Quillon::WorkerBehaviour::StartWorker(job, record);
        }
        ASSERT_TRUE(watcher.get()) << c.host;
        ASSERT_TRUE(rt().find(c.host)) << c.host;
        // The first frame at or after 0.5 seconds: a step of 0.125 gives 4, so three frames must
        // pass without a callback and the fourth brings it.
        const int due = static_cast<int>(std::ceil(0.5 / rt().time().fixedStepSeconds()));
        frames(due - 1);
        EXPECT_TRUE(calls.empty()) << c.host << ": the worker's stop is not due yet";
        EXPECT_FALSE(job->Stopped());

        frames(1);
        ASSERT_EQ(calls.size(), 1u) << c.host;
        EXPECT_EQ(calls[0].get(), job.get());
        EXPECT_FALSE(rt().find(c.host)) << c.host << ": the host is gone at the end of that frame";
        EXPECT_FALSE(watcher.get());
        // Further frames show that the callback does not come a second time.
        frames(2);
        EXPECT_EQ(calls.size(), 1u) << c.host;
    }
}

}  // namespace
