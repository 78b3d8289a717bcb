// Desktop habits in the real app: the mouse wheel scrolls the list under the
// cursor (the character list, the library's grid and category strip, My
// Works), a notch of 160 canvas units at a time and no further than the ends;
// the keys and F11 do no harm headless, and the back key still steps back.
// Screen and canvas are 1080 x 1920, so screen pixels are canvas units.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/app_runner.h"
#include "e2e/dump_queries.h"
#include "framework/save/save_manager.h"
#include "framework/utilities/utilities.h"

namespace {

const std::string kCharacterList = "Canvas/ListArea/Viewport/ResimlerScrollContent";
const std::string kLibraryGrid = "Canvas/Screens/Main/Body/Library/Levels/Content";
const std::string kCategories = "Canvas/Screens/Main/Body/Library/Categories/Content";
const std::string kMyWorks = "Canvas/Screens/Main/Body/MyWorks/List/Content";

const std::string kToCharacterList = "seconds 5.3\nclick SesTestiButon\nframes 3\n";
const std::string kToLibrary = "seconds 5.3\nclick BoyamaButon\nframes 10\n";

// The content's anchored position in the dump, as (x, y); y grows as the list shows what is further down.
std::vector<double> at(const nlohmann::json& dump, const std::string& content) {
    const nlohmann::json* o = e2e::object(dump, content);
    if (!o) return {};
    return {(*o)["position"][0].get<double>(), (*o)["position"][1].get<double>()};
}

// Each line followed by a dump named after its step: "s0", "s1", ...
std::string steps(const std::vector<std::string>& lines) {
    std::string script;
    for (std::size_t i = 0; i < lines.size(); ++i) script += lines[i] + "\nframes 2\ndump s" + std::to_string(i) + "\n";
    return script;
}

struct Step {
    std::string line;
    std::vector<double> position;  // of the content afterwards
};

void expectSteps(const e2e::AppRun& run, const std::string& content, const std::vector<Step>& expected) {
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    EXPECT_FALSE(run.logHas("\nE ")) << run.log;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].line);
        const std::vector<double> p = at(run.dump("s" + std::to_string(i)), content);
        ASSERT_EQ(p.size(), 2u) << content << " is in the dump";
        EXPECT_NEAR(p[0], expected[i].position[0], 0.5);
        EXPECT_NEAR(p[1], expected[i].position[1], 0.5);
    }
}

// Whether the coloring dump has a list cell of the level showing on screen.
bool onScreen(const nlohmann::json& dump, const std::string& level) {
    for (const auto& i : dump["coloring"]["levelItems"])
        if (i["level"] == level && !i["screen"].is_null()) return true;
    return false;
}

std::string run(const std::vector<Step>& expected) {
    std::vector<std::string> lines;
    for (const auto& s : expected) lines.push_back(s.line);
    return steps(lines);
}

}  // namespace

TEST(DesktopInputE2E, TheWheelScrollsTheCharacterListUnderTheCursorAndStopsAtTheTop) {
    e2e::AppRunner runner("wheel_characters");
    // The list's content sits at x -540 (centred on its left-anchored viewport).
    const std::vector<Step> expected = {
        {"frames 1", {-540, 0}},
        {"wheel 540 1200 -3", {-540, 480}},  // towards the user: three notches further down
        {"wheel 540 100 -3", {-540, 480}},   // over the title bar: not the list's
        {"wheel 540 1200 1", {-540, 320}},   // away: back up a notch
        {"wheel 540 1200 10", {-540, 0}},    // and no further than the top
    };
    expectSteps(runner.run(kToCharacterList + run(expected)), kCharacterList, expected);
}

TEST(DesktopInputE2E, TheWheelScrollsTheLibraryGridAndItsCategoryStripEachUnderTheCursor) {
    e2e::AppRunner runner("wheel_library");
    const std::vector<Step> grid = {
        {"frames 1", {0, 0}},
        {"wheel 540 1300 -3", {0, 480}},
        {"wheel 540 1300 2", {0, 160}},
        {"wheel 540 230 -3", {0, 160}},  // over the category strip: the grid stays
    };
    const std::vector<Step> strip = {
        {"frames 1", {0, 0}},
        {"wheel 540 1300 -3", {0, 0}},    // over the grid: the strip stays
        {"wheel 540 1300 2", {0, 0}},     //
        {"wheel 540 230 -3", {-480, 0}},  // towards the user: the strip shows what lies to the right
    };
    auto r = runner.run(kToLibrary + run(grid));
    expectSteps(r, kLibraryGrid, grid);
    expectSteps(r, kCategories, strip);
}

TEST(DesktopInputE2E, TheWheelScrollsMyWorksAndStopsAtTheEnd) {
    e2e::AppRunner runner("wheel_works");
    // Ten pictures started (one region each): five rows of two, more than the list shows at once.
    std::string levels;
    for (const char* name : {"cat", "dog", "fish", "owl", "turtle", "bunny", "bird", "elephant", "frog", "lion"})
        levels += std::string(levels.empty() ? "" : ",") + R"({"key":"animals_)" + name +
                  R"(","data":{"colored_regions":"0","is_completed":false}})";
    const std::string save = R"({"game_manager":{"levels":[)" + levels + R"(],"awarded":"","unlocked":""}})";
    std::filesystem::create_directories(runner.dir() / "data");
    std::ofstream(runner.dir() / "data" / "save.txt", std::ios::binary)
        << *Quillon::Utilities::EncryptDecrypt(save, Quillon::SaveManager::key);

    auto probe = runner.run(
        kToLibrary + "click MyWorksTab\nseconds 1\ndump works\n" + steps({"wheel 540 1000 -3", "wheel 540 1000 -40"}),
        {"--ads", "nofill"});
    ASSERT_EQ(probe.exitCode, 0) << probe.output << probe.log;
    const auto works = probe.dump("works"), last = probe.dump("s1");
    EXPECT_TRUE(onScreen(works, "animals_cat")) << "the first work shows at the top";
    EXPECT_FALSE(onScreen(works, "animals_lion"));
    EXPECT_NEAR(at(works, kMyWorks)[1], 0, 0.5);
    EXPECT_NEAR(at(probe.dump("s0"), kMyWorks)[1], 480, 0.5);
    const double end = at(last, kMyWorks)[1];
    EXPECT_GT(end, 480) << "forty notches reach the end";
    EXPECT_LT(end, 480 + 40 * 160) << "and stop there";
    EXPECT_TRUE(onScreen(last, "animals_lion")) << "the last work has scrolled into view";
    EXPECT_FALSE(onScreen(last, "animals_cat"));

    // At the end, another notch down changes nothing; one up moves back a notch.
    auto again = runner.run(kToLibrary + "click MyWorksTab\nseconds 1\nwheel 540 1000 -40\nframes 2\n" +
                                steps({"wheel 540 1000 -1", "wheel 540 1000 1"}),
                            {"--ads", "nofill"});
    ASSERT_EQ(again.exitCode, 0) << again.output << again.log;
    EXPECT_NEAR(at(again.dump("s0"), kMyWorks)[1], end, 0.5);
    EXPECT_NEAR(at(again.dump("s1"), kMyWorks)[1], end - 160, 0.5);
}

TEST(DesktopInputE2E, KeysAndF11AreHarmlessHeadlessAndTheBackKeyStillStepsBack) {
    e2e::AppRunner runner("keys");
    auto r = runner.run(kToCharacterList +
                        "dump before\nkey f11\nkey plus\nkeydown left\nkeydown left\nkeyup left\n"
                        "key minus\nframes 2\ndump keys\nback\nframes 3\ndump back\n");
    ASSERT_EQ(r.exitCode, 0) << r.output << r.log;
    EXPECT_TRUE(r.logHas("fullscreen (F11) is not available in the headless backend")) << r.log;
    EXPECT_FALSE(r.logHas("\nE ")) << r.log;
    const auto keys = r.dump("keys");
    EXPECT_EQ(keys["scene"], "MainMod");
    EXPECT_EQ(at(keys, kCharacterList), at(r.dump("before"), kCharacterList)) << "no key moved the list";
    EXPECT_EQ(r.dump("back")["scene"], "YeniAcilisEkran") << "back on the character list goes home";

    auto bad = runner.run("frames 2\nkey escape\n");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find(":2: unknown key 'escape' for key"), std::string::npos) << bad.output;
}
