// A runtime with a loaded scene "Stage" (objects "Caller" and "Other"), for
// the background-work behaviours, and helpers to wait on worker threads.
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/runtime_fixture.h"

namespace workerstest {

using namespace std::chrono_literals;

// Polls a condition that another thread makes true; false after 10 s.
template <class Condition>
bool waitFor(Condition done) {
    auto end = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// A door a worker thread waits at until the test opens it.
class Gate {
public:
    void open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        cv_.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [&] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool open_ = false;
};

class WorkersTest : public enginetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        writeResource("scenes/Stage.json", R"({"objects": [{"name": "Caller"}, {"name": "Other"}]})");
        std::string error;
        ASSERT_TRUE(rt().loadSceneNow("Stage", error)) << error;
    }
};

}  // namespace workerstest
