// The app binary on the test backend (no video, no sound device) and with a
// backend name it does not know.
#include <gtest/gtest.h>

#include "e2e/app_runner.h"

TEST(BackendsE2E, TestBackendRunsTheScriptDumpsAndLogsButTakesNoScreenshot) {
    e2e::AppRunner runner("testbackend");
    // The runner passes --headless; the later --backend wins.
    auto run = runner.run("frames 5\ndump first\nframes 10\ndump second\n",
                          {"--backend", "test", "--scene", "Demo", "--size", "360x640"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.logHas("backend 'test' at 360x640")) << run.log;
    EXPECT_TRUE(run.logHas("scene 'Demo' loaded")) << run.log;
    EXPECT_TRUE(run.logHas("scene 'DemoNext' loaded")) << run.log;

    auto first = run.dump("first");
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["scene"], "Demo");
    EXPECT_EQ(first["frame"], 5);
    EXPECT_EQ(run.dump("second")["scene"], "DemoNext");

    // Nothing is drawn, so a screenshot is a clear error that stops the script.
    auto shot = runner.run("frames 1\nscreenshot none\n", {"--backend", "test", "--scene", "Demo"});
    EXPECT_EQ(shot.exitCode, 2);
    EXPECT_NE(shot.output.find("the test backend cannot read the screen back"), std::string::npos) << shot.output;
}

TEST(BackendsE2E, UnknownBackendExitsWithOneNamingTheChoices) {
    e2e::AppRunner runner("nobackend");
    auto run = runner.run("frames 1\n", {"--backend", "phone"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("unknown backend 'phone' (choices: desktop, headless, test)"), std::string::npos)
        << run.output;
}
