/*
 * Checks when coroutine routines resume, by having them write the current frame number into the
 * shared journal. The fixture puts a Host on an object in an empty scene and runs one frame, so
 * test bodies begin at frame 1 and the expected numbers count from there. Starting a routine runs
 * it at once up to its first wait; later steps happen inside frames(). The remaining tests cover
 * how routines end: by stopping them, by deactivating or destroying the host, or by refusing to
 * start.
 */
#include "engine/routine.h"

#include "engine/scene.h"
#include "runtime_fixture.h"

using enginetest::journal;
using Strings = std::vector<std::string>;

namespace {

struct Host : engine::Behaviour {
    // The labels give frames elapsed since the start, 0, 1 and 1 + 3 = 4, while the number after
    // the colon is the runtime's own count.
    engine::Routine waitsFrames() {
        journal().push_back("f0:" + std::to_string(frame()));
        co_await engine::WaitFrames{1};
        journal().push_back("f1:" + std::to_string(frame()));
        co_await engine::WaitFrames{3};
        journal().push_back("f4:" + std::to_string(frame()));
    }
    engine::Routine waitsSeconds(float s) {
        co_await engine::WaitForSeconds{s};
        journal().push_back("s:" + std::to_string(frame()));
    }
    engine::Routine waitsRealSeconds(float s) {
        co_await engine::WaitForSecondsRealtime{s};
        journal().push_back("real:" + std::to_string(frame()));
    }
    engine::Routine child() {
        journal().push_back("child-start");
        co_await engine::WaitFrames{2};
        journal().push_back("child-end:" + std::to_string(frame()));
    }
    engine::Routine parent() {
        journal().push_back("parent-start");
        // Awaiting starts the child straight away, so "child-start" is written before startRoutine
        // returns to the test.
        co_await child();
        journal().push_back("parent-after:" + std::to_string(frame()));
    }
    engine::Routine endOfFrame() {
        co_await engine::WaitForEndOfFrame{};
        // update clears lateRan and lateUpdate sets it, so a resume between the two would be
        // written as ":before-late".
        journal().push_back("eof:" + std::to_string(frame()) + (lateRan ? ":after-late" : ":before-late"));
    }
    engine::Routine forever() {
        for (;;) {
            journal().push_back("tick");
            co_await engine::WaitFrames{1};
        }
    }
    // Keeps the pointer rather than a copy of the flag, so the flag must outlive the routine.
    engine::Routine until(bool* flag) {
        co_await engine::WaitUntil{[flag] { return *flag; }};
        journal().push_back("until:" + std::to_string(frame()));
    }
    void lateUpdate() override { lateRan = true; }
    void update() override { lateRan = false; }
    static long frame() { return engine::Runtime::current().time().frameCount; }
    bool lateRan = false;
};

}  // namespace

class RoutineTest : public enginetest::RuntimeTest {
protected:
    // The base SetUp must run first, since it creates the runtime and the folder written to here.
    // Host is added directly from C++, so it needs no entry in the registry.
    void SetUp() override {
        RuntimeTest::SetUp();
        writeResource("scenes/Empty.json", R"({"objects": []})");
        std::string error;
        ASSERT_TRUE(rt().loadSceneNow("Empty", error)) << error;
        obj = &rt().activeScene()->createObject("Host");
        host = obj->addComponent<Host>();
        frames(1);  // frame 1: started
        journal().clear();
    }
    engine::Object* obj = nullptr;
    Host* host = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenCountsFrames) {
    host->startRoutine(host->waitsFrames());
    EXPECT_EQ(journal(), Strings{"f0:1"});
    frames(4);
    // Started in frame 1: one frame later is 2, three more make 5, which is the last of the four
    // frames run.
    EXPECT_EQ(journal(), (Strings{"f0:1", "f1:2", "f4:5"}));
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndRealtimeIgnoresTheScale) {
    rt().time().targetFrameRate = 16;  // fixed step: 1/16 s a frame from now on
    rt().time().timeScale = 0.5f;
    // 0.49 s of real time is 7.84 frames, of half-speed time 15.68 frames.
    host->startRoutine(host->waitsSeconds(0.49f));
    // A wait ends on the first frame at or past its time: 7.84 rounds up to 8 frames and 15.68 to
    // 16. Counted from frame 1, that gives 9 and 17.
    host->startRoutine(host->waitsRealSeconds(0.49f));
    frames(20);
    EXPECT_EQ(journal(), (Strings{"real:9", "s:17"}));
}

TEST_F(RoutineTest, AwaitingAChildRoutineResumesTheParentWhenTheChildEnds) {
    host->startRoutine(host->parent());
    frames(3);
    // The child waits two frames from frame 1. The parent goes on in frame 3 too, with no extra
    // frame lost on the handover.
    EXPECT_EQ(journal(), (Strings{"parent-start", "child-start", "child-end:3", "parent-after:3"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateInTheSameFrame) {
    host->startRoutine(host->endOfFrame());
    frames(1);
    EXPECT_EQ(journal(), Strings{"eof:2:after-late"});
}

TEST_F(RoutineTest, StopRoutineAndStopAllEndRoutines) {
    auto handle = host->startRoutine(host->forever());
    frames(2);
    host->stopRoutine(handle);
    frames(2);
    // One tick comes from the start itself and two from the frames before the stop; the two frames
    // after it add nothing.
    EXPECT_EQ(journal(), (Strings{"tick", "tick", "tick"}));
    journal().clear();
    host->startRoutine(host->forever());
    host->startRoutine(host->forever());
    host->stopAllRoutines();
    frames(2);
    // Both ticks were written by the starts, before stopAllRoutines ran.
    EXPECT_EQ(journal(), (Strings{"tick", "tick"}));
    EXPECT_EQ(rt().routines().count(), 0u);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheHostEndsItsRoutines) {
    host->startRoutine(host->forever());
    obj->setActive(false);
    frames(2);
    // Reactivating must not revive the routine, so the journal still holds only the tick from its
    // start.
    obj->setActive(true);
    frames(2);
    EXPECT_EQ(journal(), Strings{"tick"}) << "a deactivated host's routines are stopped, not paused";
    journal().clear();
    host->startRoutine(host->forever());
    // From here on obj and host must not be used, as the frames below may free them.
    rt().destroy(*obj);
    frames(3);
    EXPECT_EQ(journal(), Strings{"tick"}) << "a host that is being destroyed runs no more routine steps";
    EXPECT_EQ(rt().routines().count(), 0u);
}

TEST_F(RoutineTest, WaitUntilPollsEachFrame) {
    bool flag = false;
    host->startRoutine(host->until(&flag));
    // Frames 2 to 4 find the flag false. It is set before frame 5, where the routine resumes and
    // ends while the local flag still exists.
    frames(3);
    EXPECT_TRUE(journal().empty());
    flag = true;
    frames(1);
    EXPECT_EQ(journal(), Strings{"until:5"});
}

TEST_F(RoutineTest, InactiveHostCannotStartRoutines) {
    obj->setActive(false);
    auto handle = host->startRoutine(host->forever());
    EXPECT_FALSE(handle);
    // Calling forever() only creates the routine. Its first tick would come from startRoutine, so
    // an empty journal shows that not even the first step ran.
    EXPECT_TRUE(journal().empty());
}
