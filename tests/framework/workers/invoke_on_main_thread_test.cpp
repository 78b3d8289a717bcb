/*
 * Checks the queue that takes actions from other threads and runs them on the main thread during a
 * frame. An instance has to exist before Action() is called, and frames(1) then runs what was
 * queued. The recorded actions append to one shared list of calls, which the tests read back for
 * order, arguments and thread. That list needs no lock, because it is touched only by the main
 * thread, inside a frame or between frames.
 */
#include "framework/workers/invoke_on_main_thread.h"

#include <any>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "framework/workers_fixture.h"

namespace {

using Quillon::InvokeOnMainThread;

class InvokeOnMainThreadTest : public workerstest::WorkersTest {
protected:
    struct Call {
        std::string what;
        std::any arg;
        std::thread::id thread;
    };
    // An action that records its call.
    InvokeOnMainThread::Callback record(std::string what) {
        // The label is copied into the action, so it outlives this call, but the fixture is held
        // by pointer: a recorded action must run or be dropped before the fixture goes.
        return [this, what](std::any arg) { calls.push_back({what, std::move(arg), std::this_thread::get_id()}); };
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& c : calls) out.push_back(c.what);
        return out;
    }
    std::vector<Call> calls;
};

TEST_F(InvokeOnMainThreadTest, ActionsFromAnotherThreadRunInTheNextFrameInOrderWithTheirArguments) {
    InvokeOnMainThread::CreateInstance();
    frames(1);
    // Joined before the frame, so both actions are queued by then and in a known order.
    std::thread([&] {
        InvokeOnMainThread::Action(record("first"), 12);
        InvokeOnMainThread::Action(record("second"), std::string("level_selected"));
    }).join();
    EXPECT_TRUE(calls.empty()) << "nothing runs outside the frame";
    frames(1);
    ASSERT_EQ(names(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(std::any_cast<int>(calls[0].arg), 12);
    EXPECT_EQ(std::any_cast<std::string>(calls[1].arg), "level_selected");
    for (auto& c : calls) EXPECT_EQ(c.thread, std::this_thread::get_id()) << c.what;
}

TEST_F(InvokeOnMainThreadTest, AnActionQueuedWhileTheyRunJoinsThisFrameFromTheMainThreadAndTheNextFromAnother) {
    InvokeOnMainThread::CreateInstance();
    frames(1);
    InvokeOnMainThread::Action(
        [&](std::any) {
            calls.push_back({"outer", {}, {}});
            InvokeOnMainThread::Action(record("main-thread follow-up"), {});
            // The join happens inside a running action, so Action() must be able to queue while
            // actions run; a lock held across the callbacks would hang here.
            std::thread([&] { InvokeOnMainThread::Action(record("other thread"), {}); }).join();
        },
        {});
    InvokeOnMainThread::Action(record("queued after outer"), {});
    frames(1);
    // The follow-up goes to the end of the running batch, behind the action that was already
    // waiting.
    EXPECT_EQ(names(), (std::vector<std::string>{"outer", "queued after outer", "main-thread follow-up"}));
    frames(1);
    EXPECT_EQ(names().back(), "other thread");
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(InvokeOnMainThreadTest, OneInstanceKeptAcrossSceneLoadsAndNothingQueuedBeforeIt) {
    std::vector<std::string> errors;
    // Catches errors only around the early call, and is removed straight after it because it holds
    // the local list by reference.
    int listener = engine::log::addListener([&](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
    });
    InvokeOnMainThread::Action(record("too early"), {});
    engine::log::removeListener(listener);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[InvokeOnMainThread]"), std::string::npos) << errors[0];

    InvokeOnMainThread::CreateInstance();
    // The second call must leave the first instance in place; the count of one below checks it.
    InvokeOnMainThread::CreateInstance();
    auto instance = InvokeOnMainThread::instance();
    ASSERT_TRUE(instance.get());
    rt().loadScene("Stage");
    frames(2);
    EXPECT_EQ(InvokeOnMainThread::instance().get(), instance.get()) << "the same instance after a scene load";
    EXPECT_EQ(rt().findComponents<InvokeOnMainThread>().size(), 1u);
    ASSERT_TRUE(rt().find("InvokeOnMainThread"));
    EXPECT_TRUE(calls.empty()) << "the early action was dropped, not kept for later";

    InvokeOnMainThread::Action(record("after"), {});
    frames(1);
    EXPECT_EQ(names(), (std::vector<std::string>{"after"}));
}

}  // namespace
