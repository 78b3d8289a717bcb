// The app binary's "gameInfo" dump section: untouched on a scene without
// start-up behaviours, and after a real launch of the start-up behaviours
// and the intro overlay (from a scene given in an extra resource folder),
// including what a second launch on the same device reads back.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/app_runner.h"

namespace {

// IntroBar's "ref" entries use object names from this same list, one being IntroBar itself for its
// own Slider, so renaming an object here means changing its refs too.
constexpr const char* kStartUpScene = R"({"objects": [
  {"name": "StartUp", "components": [{"type": "StartUpIslemler"}]},
  {"name": "IntroPanel"},
  {"name": "IntroBar", "components": [{"type": "Slider"},
    {"type": "IntroProgressBar", "slider": {"ref": "IntroBar", "component": "Slider"}, "introPanel": {"ref": "IntroPanel"}}]}
]})";

TEST(GameInfoDumpE2E, DemoSceneLeavesTheRecordUninitialised) {
    e2e::AppRunner runner("gameinfo_demo");
    auto run = runner.run("frames 3\ndump d\n", {"--scene", "Demo", "--now", "2026-03-31T10:05:00"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto d = run.dump("d");
    ASSERT_TRUE(d["gameInfo"].is_object()) << d.dump(1);
    EXPECT_EQ(d["gameInfo"]["initialised"], false);
    EXPECT_EQ(d["gameInfo"]["SecilenResimNo"], 1);
    EXPECT_EQ(d["gameInfo"]["SiblingIndex"], 1);
    // The record is dumped on a scene that has none of the start-up behaviours, so a DMS entry
    // here could only come from something other than them.
    EXPECT_FALSE(d["settings"].contains("DMS")) << "looking at the record does not write settings";
}

TEST(GameInfoDumpE2E, LaunchRunsTheStartUpAndTheIntroThenASecondLaunchReadsTheSettings) {
    e2e::AppRunner runner("gameinfo_launch");
    auto res = runner.dir() / "res";
    std::filesystem::create_directories(res / "scenes");
    // The stream is a temporary that closes at the end of this statement, so the whole scene is on
    // disk before the app starts. The file's name without its extension has to match the --scene
    // value below.
    std::ofstream(res / "scenes/StartUpCheck.json") << kStartUpScene;
    // Both launches share these options, the clock included, so the second differs only in its
    // script and in what the first left behind.
    const std::vector<std::string> options = {"--scene",    "StartUpCheck", "--resources",
                                              res.string(), "--now",        "2026-03-31T10:12:00"};

    // The early dump falls two frames in, with the intro still open; six more seconds carry the
    // late one past the intro's five.
    auto run = runner.run("frames 2\ndump early\nseconds 6\ndump late\n", options);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto early = run.dump("early");
    const auto& g = early["gameInfo"];
    EXPECT_EQ(g["initialised"], true);
    EXPECT_EQ(g["OyunBaslangic"], false);
    EXPECT_EQ(g["uygulamaIlkAcilis"], true);
    EXPECT_EQ(g["StaticIndex"], 30);
    EXPECT_EQ(g["ReklamIzlenecekGun"], 1);
    EXPECT_EQ(g["MusicOpenCloseBilgisi"], 1);
    EXPECT_EQ(g["LongSoundOpenCloseBilgisi"], 2);
    EXPECT_EQ(g["KarakterSayisi"], 112);
    EXPECT_EQ(early["settings"]["DMS"], 1);
    // DLS is already stored as 0 while the record above still holds 2; the next launch has to
    // report 0.
    EXPECT_EQ(early["settings"]["DLS"], 0);
    EXPECT_EQ(early["settings"]["DRU"], 0);
    EXPECT_TRUE(run.logHas("Music Açık-Kapalı:1"));
    auto late = run.dump("late");
    EXPECT_EQ(late["gameInfo"]["uygulamaIlkAcilis"], false) << "the intro closed after its 5 seconds";
    EXPECT_EQ(late["gameInfo"]["ilkAcilisReklamiGosterildi"], false);

    // Reusing the runner is what makes this a second launch on the same device; a new one under
    // another name would not test the read-back.
    auto second = runner.run("frames 2\ndump again\n", options);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.dump("again")["gameInfo"]["LongSoundOpenCloseBilgisi"], 0);
}

}  // namespace
