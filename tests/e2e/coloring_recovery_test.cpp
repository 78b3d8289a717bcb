// The picture on the game screen survives low memory: once the notifications
// have lowered the loading cache's bound far enough that it unloads the open
// picture's data, the picture loads again by itself and goes on where it was
// (same level, progress and selected colour); a tap made while it reloads is
// applied once it is back, and taps after that paint as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/app_runner.h"
#include "e2e/coloring_script.h"

namespace {

using e2e::coloringOf;
using e2e::kOpenCat;
using e2e::kToCategory;
using e2e::tapAt;

// Each notification leaves the cache about three levels fewer (the library's
// pictures and the open one); enough of them reach a bound of one level, at
// which every further notification unloads the open picture.
std::string lowMemoryUntilTheOpenPictureGoes() {
    std::string lines;
    for (int i = 0; i < 6; ++i) lines += "lowmemory\nframes 2\n";
    return lines;
}

// A tap whose press and release both come while the picture reloads.
std::string tapRightAfterLowMemory(const nlohmann::json& screen) {
    return "lowmemory\ntap " + std::to_string(int(screen[0])) + " " + std::to_string(int(screen[1])) + "\n";
}

}  // namespace

TEST(ColoringRecoveryE2E, ThePictureReloadsAfterLowMemoryKeepsItsProgressAndColourAndLosesNoTap) {
    e2e::AppRunner runner("coloring_recovery");
    auto first = runner.run(kToCategory + kOpenCat + "dump game\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto game = first.dump("game");
    ASSERT_EQ(coloringOf(game)["level"], "animals_cat");

    // Three regions of the colour with the most of them (painting one does not finish it).
    const auto [colour, regions, paletteTap] = e2e::busiestColour(game);
    ASSERT_GE(regions.size(), 4u);
    ASSERT_FALSE(paletteTap.is_null());
    const auto &a = regions[0], &b = regions[1], &c = regions[2];

    auto run = runner.run(kToCategory + kOpenCat + tapAt(paletteTap) + tapAt(a["screen"]) + "dump painted\n" +
                          lowMemoryUntilTheOpenPictureGoes() + "dump back\n" + tapRightAfterLowMemory(b["screen"]) +
                          "frames 3\ndump queued\n" + tapAt(c["screen"]) + "dump after\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(run.logHas("\nE ")) << run.log;
    EXPECT_TRUE(
        run.logHas("[GameManager] ReloadActiveLevel | The data of level animals_cat was unloaded while it is "
                   "on screen; loading it again."))
        << "the notifications reached the open picture: " << run.log;
    EXPECT_TRUE(run.logHas("is loading again; the tap at")) << "the last tap came while the picture reloaded";

    const auto painted = run.dump("painted");
    ASSERT_EQ(coloringOf(painted)["progress"]["animals_cat"]["colored"], nlohmann::json::array({a["id"]}));

    struct Step {
        const char* dump;
        std::vector<nlohmann::json> colored;
    };
    const Step steps[] = {
        {"back", {a["id"]}},
        {"queued", {a["id"], b["id"]}},
        {"after", {a["id"], b["id"], c["id"]}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.dump);
        const auto whole = run.dump(step.dump);
        const auto& dump = coloringOf(whole);
        EXPECT_EQ(dump["screen"], "game");
        EXPECT_EQ(dump["level"], "animals_cat");
        EXPECT_EQ(dump["loading"], false);
        EXPECT_EQ(dump["selectedColor"], colour);
        EXPECT_EQ(dump["regions"].size(), coloringOf(game)["regions"].size()) << "the level's data is loaded";
        EXPECT_EQ(dump["progress"]["animals_cat"]["colored"], nlohmann::json(step.colored));
    }
}
