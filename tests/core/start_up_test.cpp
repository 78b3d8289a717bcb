// The start-up behaviours: the first to start in a process does the
// once-per-process work, the others skip it.
#include "core/core_fixture.h"
#include "core/start_up_islemler.h"
#include "core/start_up_rule.h"

namespace {

using core::GameInfo;
using coretest::CoreTest;

class StartUp : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        writeScene("Home", R"({"objects": [{"name": "StartUp", "components": [{"type": "StartUpIslemler"}]}]})");
        writeScene("List", R"({"objects": [{"name": "Manager", "components": [{"type": "MainModManager"},
                                                                              {"type": "GameModMaganer"}]}]})");
    }
};

TEST_F(StartUp, OpeningScreenDoesTheWorkOnceAndReadsTheRecords) {
    start();
    settings().setInt("DRU", 1);
    settings().setInt("DRB", 4);
    loadScene("Home");
    frames(1);
    EXPECT_FALSE(GameInfo::OyunBaslangic());
    EXPECT_EQ(rt().time().targetFrameRate, 20) << "GlobalVariable was created";
    EXPECT_EQ(rt().sleepTimeout(), -1);
    EXPECT_EQ(GameInfo::PuanlamaYapildiBilgisi(), 1);
    EXPECT_EQ(GameInfo::ResimBitirmeAdedi(), 0);

    // Coming back to the opening screen later in the process does nothing again.
    rt().setSleepTimeout(0);
    GameInfo::PuanlamaYapildiBilgisi() = 0;
    loadScene("List");
    frames(1);
    loadScene("Home");
    frames(1);
    EXPECT_EQ(rt().sleepTimeout(), 0);
    EXPECT_EQ(GameInfo::PuanlamaYapildiBilgisi(), 0);
}

TEST_F(StartUp, ModeScreenFirstCreatesTheSingletonsButReadsNoRecords) {
    start();
    settings().setInt("DRU", 1);
    settings().setInt("DRB", 4);
    loadScene("List");
    GameInfo::ResimBitirmeAdedi() = 9;  // what the start-up read would reset
    frames(1);
    EXPECT_FALSE(GameInfo::OyunBaslangic());
    EXPECT_EQ(rt().time().targetFrameRate, 20) << "GlobalVariable was created";
    EXPECT_EQ(GameInfo::ResimBitirmeAdedi(), 9) << "the stored records were not read";
    EXPECT_NE(rt().sleepTimeout(), -1);

    // The opening screen after it skips its work too.
    loadScene("Home");
    frames(1);
    EXPECT_EQ(GameInfo::ResimBitirmeAdedi(), 9);
    EXPECT_NE(rt().sleepTimeout(), -1);
}

TEST_F(StartUp, SharedRuleRunsTheWorkOnlyWhileStartUpIsPending) {
    start();
    int runs = 0;
    EXPECT_TRUE(core::runStartUpOnce([&] {
        ++runs;
        EXPECT_TRUE(GameInfo::OyunBaslangic()) << "cleared after the work, not before";
    }));
    EXPECT_FALSE(core::runStartUpOnce([&] { ++runs; }));
    EXPECT_FALSE(core::modeStartUpWork());
    EXPECT_EQ(runs, 1);
}

}  // namespace
