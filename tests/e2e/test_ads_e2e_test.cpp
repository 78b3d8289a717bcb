// The app binary's test ad network: --ads and the script line "ads" set its
// fill mode, and the dump's "testAds" section reports its state.
#include <gtest/gtest.h>

#include "e2e/app_runner.h"

namespace {

TEST(TestAdsE2E, FillModeFollowsTheOptionThenTheScriptAndTheDumpShowsNothingLoadedOrShowing) {
    e2e::AppRunner runner("test_ads");
    auto run = runner.run("frames 2\ndump a\nads fill\ndump b\n",
                          {"--scene", "Demo", "--ads", "nofill", "--ad-latency", "1.5"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto a = run.dump("a")["testAds"];
    ASSERT_TRUE(a.is_object()) << run.dump("a").dump(1);
    EXPECT_EQ(a["fill"], "nofill");
    EXPECT_EQ(a["loaded"]["interstitial"], 0);
    EXPECT_TRUE(a["showing"].is_null());
    EXPECT_EQ(a["banner"], "none");
    EXPECT_EQ(run.dump("b")["testAds"]["fill"], "fill");
}

}  // namespace
