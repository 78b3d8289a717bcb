// The app binary end to end on the engine's demo scenes: options, script
// lines, dump, screenshot, scene replacement and bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "e2e/app_runner.h"

namespace {

const nlohmann::json* findObject(const nlohmann::json& dump, const std::string& path) {
    for (auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

std::vector<std::string> probeLines(const std::string& log) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while ((pos = log.find("I probe ", pos)) != std::string::npos) {
        std::size_t end = log.find('\n', pos);
        out.push_back(log.substr(pos + 8, end - pos - 8));
        pos = end;
    }
    return out;
}

// The version the root CMakeLists.txt gives the project.
std::string projectVersion() {
    std::ifstream in(std::filesystem::path(SC_SOURCE_DIR) / "CMakeLists.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::smatch m;
    const std::string cmake = text.str();
    return std::regex_search(cmake, m, std::regex(R"(project\(SingColor VERSION ([0-9.]+))")) ? m[1].str() : "";
}

}  // namespace

TEST(FoundationE2E, DemoSceneRunsDumpsAndScreenshotsThenReplacesItsScene) {
    e2e::AppRunner runner("demo");
    auto run = runner.run("frames 5\ndump first\nscreenshot first\nframes 10\ndump second\nscreenshot second\n",
                          {"--scene", "Demo", "--size", "360x640", "--now", "2026-03-31T10:05:00"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    auto first = run.dump("first");
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["scene"], "Demo");
    EXPECT_EQ(first["frame"], 5);
    EXPECT_EQ(first["localTime"], "2026-03-31T10:05:00");
    auto* sleeping = findObject(first, "World/Sleeping");
    ASSERT_NE(sleeping, nullptr);
    EXPECT_EQ((*sleeping)["active"], false);
    auto* switcher = findObject(first, "World/Switcher");
    ASSERT_NE(switcher, nullptr);
    EXPECT_EQ((*switcher)["active"], true);
    EXPECT_EQ((*switcher)["updates"], 5);
    EXPECT_TRUE(first["settings"].is_object());

    auto second = run.dump("second");
    EXPECT_EQ(second["scene"], "DemoNext");
    EXPECT_NE(findObject(second, "Next"), nullptr);
    EXPECT_NE(findObject(second, "Keeper"), nullptr) << "kept across the scene load";
    EXPECT_EQ(findObject(second, "World/Switcher"), nullptr);

    // The screenshot is the frame as drawn: the scene's background colour, at the requested size.
    auto shot = run.screenshot("first");
    ASSERT_EQ(shot.width, 360);
    ASSERT_EQ(shot.height, 640);
    const std::uint8_t* p = shot.pixel(180, 320);
    EXPECT_EQ(p[0], 0x20);
    EXPECT_EQ(p[1], 0x80);
    EXPECT_EQ(p[2], 0xc0);
    auto later = run.screenshot("second");
    ASSERT_FALSE(later.empty());
    EXPECT_EQ(later.pixel(10, 10)[0], 0xf0);

    // Lifecycle order as the log shows it, through the scene change.
    auto lines = probeLines(run.log);
    // The keeper moved to the kept objects in its awake, so it starts after the scene's own
    // behaviours; both hear the launch resume after starting; the switcher's 0.25 s wait
    // never ends: its scene goes at frame 10, and the next scene hears no resume.
    std::vector<std::string> expected = {"keeper: awake",     "keeper: enable",    "switcher: awake",
                                         "switcher: enable",  "switcher: start",   "keeper: start",
                                         "switcher: resume",  "keeper: resume",    "switcher: loading DemoNext",
                                         "switcher: disable", "switcher: destroy", "next: awake",
                                         "next: enable",      "next: start"};
    EXPECT_EQ(lines, expected) << run.log;
}

TEST(FoundationE2E, PauseAndResumeReachTheBehavioursAndSecondsFollowTheFixedStep) {
    e2e::AppRunner runner("pause");
    auto run = runner.run("frames 2\npause\nresume\nseconds 0.5\ndump after\n", {"--scene", "Demo"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.log.find("probe switcher: pause\nI probe keeper: pause"), std::string::npos) << run.log;
    EXPECT_TRUE(run.logHas("probe keeper: resume"));
    // 2 + 1 + 1 frames, then 0.5 s at the fixed 1/60 s step: 30 more.
    EXPECT_EQ(run.dump("after")["frame"], 34);
}

TEST(FoundationE2E, BadInputGivesClearErrorsAndExitCodes) {
    e2e::AppRunner runner("bad");
    auto badLine = runner.run("frames 2\nfly 3\n", {"--scene", "Demo"});
    EXPECT_EQ(badLine.exitCode, 2);
    EXPECT_NE(badLine.output.find(":2: unknown command 'fly'"), std::string::npos) << badLine.output;

    auto noObject = runner.run("frames 1\nclick Nobody\n", {"--scene", "Demo"});
    EXPECT_EQ(noObject.exitCode, 2);
    EXPECT_NE(noObject.output.find("no active object named 'Nobody'"), std::string::npos) << noObject.output;

    auto noScene = runner.run("frames 1\n", {"--scene", "NoSuchScene"});
    EXPECT_EQ(noScene.exitCode, 1);
    EXPECT_NE(noScene.output.find("scenes/NoSuchScene.json"), std::string::npos) << noScene.output;

    auto badOption = runner.run("frames 1\n", {"--size", "big"});
    EXPECT_EQ(badOption.exitCode, 2);
    EXPECT_NE(badOption.output.find("--size"), std::string::npos);
}

TEST(FoundationE2E, VersionAndHelpPrintAndExitZeroAndAnUnknownOptionExitsTwo) {
    e2e::AppRunner runner("version");
    const std::string version = projectVersion();
    ASSERT_FALSE(version.empty());
    auto run = runner.runWithArguments({"--version"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string prefix = "singcolor " + version + " (";
    ASSERT_EQ(run.output.rfind(prefix, 0), 0u) << run.output;
    // The commit: a short hash, "-dirty" when the tree had changes, or "unknown" outside a git checkout.
    const std::regex commit(R"(([0-9a-f]{7,}(-dirty)?|unknown)\)\n)");
    EXPECT_TRUE(std::regex_match(run.output.substr(prefix.size()), commit)) << run.output;

    auto help = runner.runWithArguments({"--help"});
    EXPECT_EQ(help.exitCode, 0) << help.output;
    EXPECT_NE(help.output.find("\n  --version "), std::string::npos) << help.output;

    auto unknown = runner.runWithArguments({"--scene", "Demo", "--verison"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.output.rfind("singcolor: unknown option '--verison' (see --help)\n", 0), 0u) << unknown.output;
}

TEST(FoundationE2E, AnUnusableDataDirectoryIsReportedAtStartAndFailedSavesFailTheRun) {
    e2e::AppRunner runner("nodata");
    std::filesystem::create_directories(runner.dir());
    { std::ofstream(runner.dir() / "plain-file") << "not a folder"; }
    const std::string unusable = (runner.dir() / "plain-file" / "data").string();

    // The first scene stores its settings on a first run.
    auto run = runner.run("frames 30\n", {"--data-dir", unusable});
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.logHas("data directory '" + unusable + "' cannot be used")) << run.log;
    EXPECT_TRUE(run.logHas("file write(s) failed during the run")) << run.log;

    // With a usable one the same run succeeds, and the settings are there afterwards.
    auto good = runner.run("frames 30\n");
    EXPECT_EQ(good.exitCode, 0) << good.output;
    EXPECT_FALSE(good.logHas("cannot be used")) << good.log;
    EXPECT_TRUE(std::filesystem::exists(runner.dir() / "data/settings.json"));
}
