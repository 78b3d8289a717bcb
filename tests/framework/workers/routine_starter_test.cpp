/*
 * Checks that a routine handed to the starter runs on a host object named "routine" and not on the
 * object that started it. steps() notes its progress in steps_, so the tests can see how far the
 * routine came before its host ended. One test lets it finish after its caller is destroyed;
 * another replaces the scene midway.
 */
#include "framework/workers/routine_starter.h"

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/runtime.h"
#include "framework/framework_components.h"
#include "framework/workers_fixture.h"

namespace {

class RoutineStarterTest : public workerstest::WorkersTest {
protected:
    // Three steps, a frame apart.
    engine::Routine steps() {
        // The routine writes to the fixture's member each time it resumes, so the fixture has to
        // outlive it.
        steps_.push_back("one");
        co_await engine::WaitFrames{1};
        steps_.push_back("two");
        co_await engine::WaitFrames{1};
        steps_.push_back("three");
    }
    std::vector<std::string> steps_;
};

// Starts the routine from its own start() and is then destroyed.
class Caller : public engine::Behaviour {
public:
    engine::Routine routine;
    // The routine is moved out of this component, so destroying the component does not take it
    // along.
    void start() override { Quillon::RoutineStarter::Start(std::move(routine)); }
};

TEST_F(RoutineStarterTest, TheRoutineOutlivesTheObjectThatStartedItAndItsHostGoesAtItsEnd) {
    engine::Object* caller = rt().find("Caller");
    caller->addComponent<Caller>()->routine = steps();
    frames(1);  // Caller starts the routine
    EXPECT_EQ(steps_, (std::vector<std::string>{"one"}));
    engine::Object* host = rt().find("routine");
    ASSERT_TRUE(host);
    EXPECT_EQ(host->scene(), rt().activeScene()) << "an ordinary object of the current scene";
    rt().destroy(*caller);

    // Two waits of one frame are left, and the host has to be gone after the third frame.
    frames(3);
    EXPECT_FALSE(rt().find("Caller"));
    EXPECT_EQ(steps_, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_FALSE(rt().find("routine")) << "the host is destroyed once its routine has ended";
}

TEST_F(RoutineStarterTest, TheHostAndItsRoutineGoWithTheirScene) {
    // No frame runs before the scene change, so the "one" found at the end shows that the first
    // step ran without waiting for a frame.
    auto handle = Quillon::RoutineStarter::Start(steps());
    ASSERT_TRUE(rt().find("routine"));
    std::string error;
    ASSERT_TRUE(rt().loadSceneNow("Stage", error)) << error;
    frames(3);
    EXPECT_FALSE(rt().find("routine"));
    EXPECT_EQ(steps_, (std::vector<std::string>{"one"})) << "the routine stopped with its host";
    EXPECT_FALSE(rt().routines().running(handle.id()));
}

TEST_F(RoutineStarterTest, TheWorkerBehavioursAreRegisteredForScenes) {
    Quillon::registerFrameworkComponents(rt());
    for (const char* name : {"framework.WorkerBehaviour", "framework.InvokeOnMainThread", "framework.RoutineStarter"})
        EXPECT_TRUE(rt().registry().has(name)) << name;
}

}  // namespace
