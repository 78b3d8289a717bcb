// The once-per-process set-up that creating GlobalVariable runs.
#include "core/core_fixture.h"
#include "engine/assets.h"

namespace {

using core::GameInfo;
using coretest::CoreTest;

TEST_F(CoreTest, FirstInstanceRunsTheSetUpSteps) {
    start("2026-03-31T10:05:00");
    // The record's own initial value is already "android", so only a changed value can show that
    // the set-up writes it.
    GameInfo::CihazTipi() = "other";
    core::GlobalVariable::Instance();
    EXPECT_EQ(GameInfo::CihazTipi(), "android");
    EXPECT_EQ(rt().time().targetFrameRate, 20);
    EXPECT_EQ(rt().time().vSyncCount, 0);
    EXPECT_TRUE(settings().hasKey("DRU"));
    // Day 31 modulo density 2 is 1.
    EXPECT_TRUE(logged("ReklamIzlenecekGun : 1"));
    ASSERT_TRUE(GameInfo::Yildiz1());
    ASSERT_TRUE(GameInfo::Yildiz2());
    EXPECT_EQ(GameInfo::Yildiz1()->resourcePath(), "Sprites/Yildiz/Yildiz1");
    EXPECT_EQ(GameInfo::Yildiz2()->resourcePath(), "Sprites/Yildiz/Yildiz2");
}

TEST_F(CoreTest, LaterInstanceCallsReturnTheSameObjectAndDoNothing) {
    start();
    auto* first = &core::GlobalVariable::Instance();
    // Both this and the device type below are set to values the set-up would overwrite, so a
    // second run would show.
    rt().time().targetFrameRate = 60;
    GameInfo::CihazTipi() = "other";
    EXPECT_EQ(&core::GlobalVariable::Instance(), first);
    EXPECT_EQ(rt().time().targetFrameRate, 60);
    EXPECT_EQ(GameInfo::CihazTipi(), "other");
    EXPECT_EQ(loggedCount("ReklamIzlenecekGun : 1"), 1);
}

TEST_F(CoreTest, FrameRateSettingsAndTheirLogLine) {
    start();
    GameInfo::SetFrameRate();
    // Turning vertical sync on first proves that the second call puts it back to 0.
    rt().time().vSyncCount = 1;
    GameInfo::SetFrameRate();
    EXPECT_EQ(rt().time().vSyncCount, 0);
    GameInfo::PrintFrameRate("SettingsPopUp-Start");
    EXPECT_TRUE(logged("SettingsPopUp-Start targetFrameRate:20"));
    // A fixed-step run advances by the target frame rate's step.
    double before = rt().time().unscaledTime;
    // 20 frames of 1/20 second make one second; the tolerance allows for rounding in the sum.
    frames(20);
    EXPECT_NEAR(rt().time().unscaledTime - before, 1.0, 1e-9);
}

TEST_F(CoreTest, OyunuAyaktaTutTurnsScreenSleepOff) {
    start();
    // Checked first, so that the -1 below is known to come from the call.
    EXPECT_NE(rt().sleepTimeout(), -1);
    GameInfo::OyunuAyaktaTut();
    EXPECT_EQ(rt().sleepTimeout(), -1);
}

}  // namespace
