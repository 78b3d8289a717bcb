// The picture view as a player sees it at phone sizes: a picture opened from
// the library fits the area between the top bar and the palette, centred, and
// stays put when dragged at the fit; every colour of the palette has a number
// to find, every region whose number is legible at the fit shows it, and no
// number leaves its room or the picture. The mouse wheel zooms about the
// cursor and back, "+" and "-" about the view's centre, the arrows pan; a
// finished picture zooms out above the completion card.
// Positions come from the dump (window pixels, y down).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "coloring/level_format/level_file_reader.h"
#include "e2e/app_runner.h"
#include "e2e/coloring_script.h"
#include "e2e/dump_queries.h"
#include "e2e/level_navigation.h"
#include "framework/save/save_manager.h"
#include "framework/utilities/utilities.h"

namespace {

using e2e::coloringOf;
using e2e::ScreenSize;

// The game view's margin around a fitted picture (its edgePadding), in canvas units of the 1080-wide canvas.
constexpr float kMargin = 30;
// The smallest number a player reads at the fit, in window pixels.
constexpr float kLegible = 12;

struct Bounds {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
};
Bounds boundsOf(const nlohmann::json& corners) { return {corners[0], corners[1], corners[2], corners[3]}; }
// A generic dump object's screenRect: [x, y, width, height].
Bounds rectOf(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json* o = e2e::object(dump, path);
    if (!o || !o->contains("screenRect")) {
        ADD_FAILURE() << "no " << path << " on the screen";
        return {};
    }
    const auto& r = (*o)["screenRect"];
    return {r[0], r[1], float(r[0]) + float(r[2]), float(r[1]) + float(r[3])};
}

::testing::AssertionResult near(const Bounds& a, const Bounds& b, float tolerance) {
    if (std::abs(a.x0 - b.x0) <= tolerance && std::abs(a.y0 - b.y0) <= tolerance &&
        std::abs(a.x1 - b.x1) <= tolerance && std::abs(a.y1 - b.y1) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "[" << a.x0 << ", " << a.y0 << ", " << a.x1 << ", " << a.y1 << "] vs ["
                                         << b.x0 << ", " << b.y0 << ", " << b.x1 << ", " << b.y1 << "]";
}

// The level file as the app reads it.
coloring::LevelFileData levelFile(const std::string& path) {
    std::ifstream in(std::filesystem::path(SC_CONTENT_DIR) / path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    coloring::LevelFileData data;
    std::string error;
    EXPECT_TRUE(coloring::parseLevelFile(bytes, data, error)) << path << ": " << error;
    return data;
}

// A data dir whose save has the level unlocked (a locked picture opens on the game screen too).
void unlockInSave(const e2e::AppRunner& runner, const std::string& levelId) {
    const auto data = runner.dir() / "data";
    std::filesystem::create_directories(data);
    const std::string save = R"({"game_manager":{"levels":[],"awarded":"","unlocked":")" + levelId + R"("}})";
    std::ofstream(data / "save.txt", std::ios::binary)
        << *Quillon::Utilities::EncryptDecrypt(save, Quillon::SaveManager::key);
}

struct Picture {
    const char* level;
    const char* tab;
    const char* file;
};
const Picture kWatermelon{"food_watermelon", "All", "Levels/food/watermelon_bytes"};
const Picture kGlass{"stained_glass_glass_fine_1", "All", "Levels/stained_glass/glass_fine_1_bytes"};
const Picture kMandala{"mandalas_mandala_fine_1", "All", "Levels/mandalas/mandala_fine_1_bytes"};
const Picture kBalloon{"vehicles_hot_air_balloon", "Vehicles", "Levels/vehicles/hot_air_balloon_bytes"};  // portrait
const Picture kHelicopter{"vehicles_helicopter", "All", "Levels/vehicles/helicopter_bytes"};              // landscape

struct Case {
    Picture picture;
    ScreenSize size;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.picture.level << " at " << c.size.option(); }

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = std::string(info.param.picture.level) + "_" + info.param.size.option();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// The script to the picture's game screen in a fresh data dir with the picture unlocked.
std::string openPicture(e2e::AppRunner& runner, const Picture& p, ScreenSize size) {
    unlockInSave(runner, p.level);
    return e2e::scriptToLevel(runner, p.level, p.tab, size);
}

// The picture's game screen as it opens: the script that opens it, its dump, and the
// picture's and the view's bounds there; a null dump (and a failure) when it does not open.
struct Opened {
    std::string script;
    nlohmann::json game;
    Bounds picture, view;
};
Opened openAndDump(e2e::AppRunner& runner, const Picture& p, ScreenSize size) {
    Opened o{openPicture(runner, p, size), nullptr, {}, {}};
    if (o.script.empty()) return o;
    auto run = runner.run(o.script + "dump game\n", {"--size", size.option()});
    const auto game = run.dump("game");
    if (run.exitCode != 0 || coloringOf(game)["level"] != p.level || !coloringOf(game)["picture"].is_object()) {
        ADD_FAILURE() << p.level << " did not show: " << run.output;
        return o;
    }
    o.game = game;
    o.picture = boundsOf(coloringOf(game)["picture"]["screen"]);
    o.view = boundsOf(coloringOf(game)["view"]["screen"]);
    return o;
}

// A pan of a quarter of the view's size, from its centre, as a finger does it.
std::string dragFrom(const Bounds& view) {
    const int x = int(view.x0 + view.width() / 2), y = int(view.y0 + view.height() / 2);
    const int dx = int(view.width() / 4), dy = int(view.height() / 4);
    std::string s = "down 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
    for (int k = 1; k <= 5; ++k)
        s += "move 0 " + std::to_string(x + dx * k / 5) + " " + std::to_string(y + dy * k / 5) + "\nframes 1\n";
    return s + "up 0 " + std::to_string(x + dx) + " " + std::to_string(y + dy) + "\nframes 10\n";
}

class PictureFitE2E : public ::testing::TestWithParam<Case> {};

TEST_P(PictureFitE2E, ThePictureFitsBetweenTheBarsCentredStaysPutAndEveryColourHasANumberToFind) {
    const Case& c = GetParam();
    e2e::AppRunner runner("picture_fit_" + caseName({c, 0}));
    const auto [open, fit, picture, view] = openAndDump(runner, c.picture, c.size);
    ASSERT_FALSE(fit.is_null());

    // The view is exactly the area between the top bar and the palette.
    const float canvasScale = float(c.size.width) / 1080;
    EXPECT_NEAR(view.x0, 0, 0.5);
    EXPECT_NEAR(view.x1, c.size.width, 0.5);
    EXPECT_NEAR(view.y0, rectOf(fit, "Canvas/Screens/Game/TopBar").y1, 0.5);
    EXPECT_NEAR(view.y1, rectOf(fit, "Canvas/Screens/Game/Gameplay/PaletteBar").y0, 0.5);

    // Inside the view, centred, and as large as the margin allows in one direction.
    EXPECT_GE(picture.x0, view.x0 - 0.5);
    EXPECT_LE(picture.x1, view.x1 + 0.5);
    EXPECT_GE(picture.y0, view.y0 - 0.5);
    EXPECT_LE(picture.y1, view.y1 + 0.5);
    EXPECT_NEAR(picture.x0 - view.x0, view.x1 - picture.x1, 1);
    EXPECT_NEAR(picture.y0 - view.y0, view.y1 - picture.y1, 1);
    const float gap = std::min(picture.x0 - view.x0, picture.y0 - view.y0);
    EXPECT_NEAR(gap, kMargin * canvasScale, 1) << "the picture reaches the margin on both sides of one direction";

    // Dragged at the fit, it stays where it is.
    auto second = runner.run(open + dragFrom(view) + "dump dragged\n", {"--size", c.size.option()});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto dragged = second.dump("dragged");
    EXPECT_TRUE(near(boundsOf(coloringOf(dragged)["picture"]["screen"]), picture, 0.5));
    EXPECT_EQ(coloringOf(dragged)["zoom"], coloringOf(fit)["zoom"]);
    EXPECT_EQ(coloringOf(dragged)["progress"], coloringOf(fit)["progress"]) << "a drag paints nothing";

    // The numbers.
    const coloring::LevelFileData level = levelFile(c.picture.file);
    ASSERT_EQ(coloringOf(fit)["regions"].size(), level.regions.size());
    const float perPixel = picture.width() / float(level.imageWidth);
    std::map<int, int> labelsOfColour;
    for (const auto& r : coloringOf(fit)["regions"])
        if (!r["label"].is_null()) ++labelsOfColour[int(r["color"])];
    for (const auto& p : coloringOf(fit)["palette"])
        EXPECT_GT(labelsOfColour[int(p["color"])], 0) << "colour " << p["color"] << " has a number to find";
    int legible = 0;
    for (const auto& r : coloringOf(fit)["regions"]) {
        const coloring::Region& region = level.regions[std::size_t(r["id"])];
        const float room = float(region.numberSize) * perPixel;  // window pixels at the label point
        if (region.colorIndex >= 0 && !r["colored"].get<bool>() && room >= kLegible + 0.01f) {
            ++legible;
            EXPECT_FALSE(r["label"].is_null()) << "region " << r["id"] << " has " << room << " px of room";
        }
        if (r["label"].is_null()) continue;
        const float x = r["label"]["screen"][0], y = r["label"]["screen"][1], h = r["label"]["height"];
        EXPECT_LE(h, room + 0.01f) << "region " << r["id"] << ": a label never outgrows its room";
        if (h < kLegible) {
            EXPECT_EQ(labelsOfColour[int(r["color"])], 1) << "a small label only for a colour without another";
        }
        EXPECT_GE(x - h / 2, picture.x0 - 1) << "region " << r["id"];
        EXPECT_LE(x + h / 2, picture.x1 + 1) << "region " << r["id"];
        EXPECT_GE(y - h / 2, picture.y0 - 1) << "region " << r["id"];
        EXPECT_LE(y + h / 2, picture.y1 + 1) << "region " << r["id"];
    }
    EXPECT_GT(legible, 0);
}

const ScreenSize kSizes[] = {{540, 960}, {1080, 1920}, {1080, 2400}};
std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Picture& p : {kWatermelon, kGlass, kMandala, kBalloon, kHelicopter})
        for (const ScreenSize& s : kSizes) cases.push_back({p, s});
    return cases;
}
INSTANTIATE_TEST_SUITE_P(PicturesAndScreens, PictureFitE2E, ::testing::ValuesIn(allCases()), caseName);

TEST(PictureViewE2E, WheelNotchesZoomAboutTheCursorShowMoreNumbersAndAsManyBackReturnToTheFit) {
    // The small screen, where the fine mandala's numbers do not all show at the fit.
    const ScreenSize size{540, 960};
    e2e::AppRunner runner("picture_wheel");
    const auto [open, fit, picture, view] = openAndDump(runner, kMandala, size);
    ASSERT_FALSE(fit.is_null());
    // A cursor off the centre, over the picture.
    const float cx = picture.x0 + picture.width() * 0.3f, cy = picture.y0 + picture.height() * 0.6f;
    const std::string at = std::to_string(int(cx)) + " " + std::to_string(int(cy));
    auto run = runner.run(open + "wheel " + at + " 5\nframes 2\ndump in\nwheel " + at + " -5\nframes 2\ndump out\n",
                          {"--size", size.option()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto labels = [](const nlohmann::json& dump) {
        int n = 0;
        for (const auto& r : coloringOf(dump)["regions"]) n += r["label"].is_null() ? 0 : 1;
        return n;
    };

    const auto in = run.dump("in");
    EXPECT_NEAR(float(coloringOf(in)["zoom"]), std::pow(1.15f, 5.f), 1e-3);
    const Bounds zoomed = boundsOf(coloringOf(in)["picture"]["screen"]);
    // The picture point under the cursor is still under it.
    const float fx = (float(int(cx)) - picture.x0) / picture.width(),
                fy = (float(int(cy)) - picture.y0) / picture.height();
    EXPECT_NEAR(zoomed.x0 + fx * zoomed.width(), int(cx), 1);
    EXPECT_NEAR(zoomed.y0 + fy * zoomed.height(), int(cy), 1);
    EXPECT_GT(labels(in), labels(fit)) << "smaller numbers appear as the picture grows";

    const auto out = run.dump("out");
    EXPECT_NEAR(float(coloringOf(out)["zoom"]), 1, 1e-4);
    EXPECT_TRUE(near(boundsOf(coloringOf(out)["picture"]["screen"]), picture, 0.5));
    EXPECT_EQ(labels(out), labels(fit));
}

TEST(PictureViewE2E, PlusAndMinusZoomAboutTheViewsCentreAndTheArrowsPanThePicture) {
    const ScreenSize size{1080, 1920};
    e2e::AppRunner runner("picture_keys");
    const auto [open, fit, picture, view] = openAndDump(runner, kMandala, size);
    ASSERT_FALSE(fit.is_null());
    auto run = runner.run(open +
                              "key plus\nkey plus\nkey plus\nframes 2\ndump in\nkey left\nkey up\nframes 2\n"
                              "dump panned\nkey minus\nkey minus\nkey minus\nframes 2\ndump out\n",
                          {"--size", size.option()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto in = run.dump("in");
    EXPECT_NEAR(float(coloringOf(in)["zoom"]), std::pow(1.15f, 3.f), 1e-3);
    const Bounds zoomed = boundsOf(coloringOf(in)["picture"]["screen"]);
    // About the centre of the view: the picture grew evenly around it.
    EXPECT_NEAR((zoomed.x0 + zoomed.x1) / 2, (picture.x0 + picture.x1) / 2, 1);
    EXPECT_NEAR((zoomed.y0 + zoomed.y1) / 2, (picture.y0 + picture.y1) / 2, 1);

    // Left and Up move the view that way: the picture moves right and down on the screen.
    const Bounds panned = boundsOf(coloringOf(run.dump("panned"))["picture"]["screen"]);
    EXPECT_GT(panned.x0, zoomed.x0 + 10);
    EXPECT_GT(panned.y0, zoomed.y0 + 10);
    EXPECT_NEAR(panned.width(), zoomed.width(), 0.5);

    const auto out = run.dump("out");
    EXPECT_NEAR(float(coloringOf(out)["zoom"]), 1, 1e-4);
    EXPECT_TRUE(near(boundsOf(coloringOf(out)["picture"]["screen"]), picture, 0.5)) << "back at the fit, centred";
}

TEST(PictureViewE2E, AFinishedPortraitPictureZoomsOutIntoTheRoomAboveTheCompletionCard) {
    const ScreenSize size{1080, 1920};
    e2e::AppRunner runner("picture_complete");
    const auto opened = openAndDump(runner, kBalloon, size);
    ASSERT_FALSE(opened.game.is_null());
    const Bounds view = opened.view;

    // Opening the picture painted nothing, so the next run lays it out the same: the same taps.
    auto second = runner.run(opened.script + e2e::paintAll(opened.game) + "seconds 1\ndump done\n",
                             {"--size", size.option()});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto done = second.dump("done");
    ASSERT_EQ(coloringOf(done)["progress"][kBalloon.level]["completed"], true);
    const Bounds card = rectOf(done, "Canvas/Screens/Game/Complete/Panel");
    const Bounds picture = boundsOf(coloringOf(done)["picture"]["screen"]);
    EXPECT_LE(picture.y1, card.y0 + 0.5) << "the card covers none of the picture";
    EXPECT_GE(picture.y0, view.y0 - 0.5);
    EXPECT_NEAR(picture.x0 - view.x0, view.x1 - picture.x1, 1);
    EXPECT_NEAR(picture.y0 - view.y0, card.y0 - picture.y1, 1) << "centred in the room the card leaves";
    EXPECT_LT(float(coloringOf(done)["zoom"]), 1) << "the portrait picture had to get smaller to fit";
}

}  // namespace
