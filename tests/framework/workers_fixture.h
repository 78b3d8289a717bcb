// A runtime with a loaded scene "Stage" (objects "Caller" and "Other"), for
// the background-work behaviours, and the helpers that wait on other threads.
#pragma once
#include <gtest/gtest.h>

#include "engine/runtime_fixture.h"
#include "platform/wait_for.h"

namespace workerstest {

using platform_test::Gate;
using platform_test::waitFor;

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
