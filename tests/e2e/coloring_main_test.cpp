// The coloring book as a user reaches it: the home screen's Color Book
// button opens the library, whose grid shows the pictures with their badges;
// a category tab narrows it; a locked picture asks through the level popup,
// a free one opens the game screen; a tap there paints, the back arrow and
// key return to the library (now showing the picture as in progress) and
// then to the home screen. Screen and canvas are 1080 x 1920.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/app_runner.h"
#include "e2e/screenshot_pixels.h"

namespace {

const nlohmann::json& coloringOf(const nlohmann::json& dump) { return dump["coloring"]; }

const nlohmann::json* item(const nlohmann::json& dump, const std::string& level) {
    for (auto& i : coloringOf(dump)["levelItems"])
        if (i["level"] == level) return &i;
    return nullptr;
}

// Distinct colours in a coarse grid over the screenshot: a blank or single-colour
// frame has one or two.
int colours(const platform::Image& img) {
    std::vector<e2e::Rgb> seen;
    for (int y = 40; y < 1920; y += 80)
        for (int x = 20; x < 1080; x += 60) {
            const e2e::Rgb p = e2e::pixel(img, x, y);
            bool known = false;
            for (const auto& s : seen) known = known || e2e::near(s, p, 12);
            if (!known) seen.push_back(p);
        }
    return static_cast<int>(seen.size());
}

const std::string kToLibrary = "seconds 5.3\nclick BoyamaButon\nframes 10\n";
const std::string kToCat = kToLibrary + "tap 360 230\nframes 20\ntap 280 560\nseconds 1.5\n";

}  // namespace

TEST(ColoringMainE2E, LibraryLevelPopupGameScreenAndBackAgain) {
    e2e::AppRunner runner("coloring_main");
    auto first = runner.run(kToLibrary +
                            "dump library\nscreenshot library\n"
                            "tap 360 230\nframes 20\ndump animals\n"
                            "tap 280 560\nseconds 1.5\ndump game\nscreenshot game\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_FALSE(first.logHas("\nE ")) << first.log;

    // The "All" tab starts with the newest picture of every category; the catalog keeps those free,
    // so a new user's first screen is pictures to colour, not prices.
    auto library = first.dump("library");
    EXPECT_EQ(library["scene"], "Main");
    EXPECT_EQ(coloringOf(library)["screen"], "main");
    ASSERT_GE(coloringOf(library)["levelItems"].size(), 4u);
    const auto& top = coloringOf(library)["levelItems"][0];
    EXPECT_EQ(top["locked"], false);
    EXPECT_EQ(top["loading"], false) << "the thumbnails are drawn";
    EXPECT_GT(colours(first.screenshot("library")), 6);

    // The first category's first picture is free and opens at once.
    auto animals = first.dump("animals");
    ASSERT_TRUE(item(animals, "animals_cat"));
    EXPECT_EQ((*item(animals, "animals_cat"))["locked"], false);
    auto game = first.dump("game");
    EXPECT_TRUE(coloringOf(game)["popups"].empty()) << "a picture never played opens without the level popup";
    EXPECT_EQ(coloringOf(game)["screen"], "game");
    EXPECT_EQ(coloringOf(game)["level"], "animals_cat");
    EXPECT_EQ(coloringOf(game)["loading"], false);
    ASSERT_FALSE(coloringOf(game)["regions"].empty());
    ASSERT_FALSE(coloringOf(game)["palette"].empty());
    EXPECT_GT(colours(first.screenshot("game")), 6);

    // A region of the selected colour, painted by tapping where the dump says it shows.
    const int selected = coloringOf(game)["selectedColor"];
    nlohmann::json target;
    for (const auto& r : coloringOf(game)["regions"])
        if (r["color"] == selected && !r["screen"].is_null()) {
            target = r;
            break;
        }
    ASSERT_FALSE(target.is_null());
    const std::string tap = "tap " + std::to_string(int(target["screen"][0])) + " " +
                            std::to_string(int(target["screen"][1])) + "\n";
    auto second = runner.run(kToCat + tap +
                             "frames 5\ndump painted\n"
                             "click BackButton\nseconds 1\ndump back\nscreenshot back\n"
                             "tap 280 560\nframes 20\ndump popup\nscreenshot popup\n"
                             "back\nframes 20\ndump closed\n"
                             "back\nframes 20\ndump home\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    auto painted = second.dump("painted");
    EXPECT_EQ(coloringOf(painted)["progress"]["animals_cat"]["colored"], nlohmann::json::array({target["id"]}));
    auto back = second.dump("back");
    EXPECT_EQ(coloringOf(back)["screen"], "main");
    EXPECT_EQ(coloringOf(back)["level"], nullptr) << "leaving the game screen clears the active level";
    ASSERT_TRUE(item(back, "animals_cat"));
    EXPECT_EQ((*item(back, "animals_cat"))["played"], true);
    EXPECT_GT(colours(second.screenshot("back")), 6);

    // A picture in progress asks first: the level popup, which the back key closes.
    auto popup = second.dump("popup");
    EXPECT_EQ(coloringOf(popup)["popups"], nlohmann::json::array({"level_selected"}));
    EXPECT_EQ(coloringOf(popup)["screen"], "main");
    EXPECT_GT(colours(second.screenshot("popup")), 4);
    EXPECT_TRUE(coloringOf(second.dump("closed"))["popups"].empty()) << "the back key closed the popup";
    EXPECT_EQ(second.dump("home")["scene"], "YeniAcilisEkran") << "the back key on the library leaves the book";
}

// With the test banner showing, the bottom bars sit above it: a tap on the My
// Works tab reaches the tab, and a tap where the dump says the hint button
// shows spends a hint and zooms onto a region rather than reaching the ad.
TEST(ColoringMainE2E, TheTabBarAndTheHintButtonTakeTapsAboveTheBanner) {
    e2e::AppRunner runner("coloring_banner");
    const std::vector<std::string> withBanner = {"--network", "on", "--ads", "fill"};
    // The intro shows the app-open ad the launch requested; it is closed first. The My Works
    // tab's centre: the right half of the 160-unit bar that starts 170 units up.
    const std::string toLibrary = "seconds 5.3\nclick TestAdClose\nframes 3\nclick BoyamaButon\nframes 10\n";
    auto first = runner.run(
        toLibrary +
            "seconds 1\ndump library\ntap 810 1670\nframes 20\ndump works\n"
            "tap 270 1670\nframes 20\ntap 360 230\nframes 20\ntap 280 560\nseconds 1.5\ndump game\n",
        withBanner);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto visible = [](const nlohmann::json& dump, const std::string& path) {
        for (const auto& o : dump["objects"])
            if (o["path"] == path) return o["active"] == true && o["canvasGroup"]["alpha"] == 1.0;
        return false;
    };
    EXPECT_EQ(first.dump("library")["testAds"]["banner"], "visible");
    EXPECT_TRUE(visible(first.dump("library"), "Canvas/Screens/Main/Body/Library"));
    EXPECT_TRUE(visible(first.dump("works"), "Canvas/Screens/Main/Body/MyWorks")) << "the tab took the tap";

    auto game = first.dump("game");
    ASSERT_EQ(coloringOf(game)["screen"], "game");
    const auto& hint = coloringOf(game)["hintButton"];
    ASSERT_FALSE(hint.is_null());
    EXPECT_LT(int(hint[1]) + 75, 1920 - 170) << "the whole button is above the banner's strip";
    const int hints = coloringOf(game)["currency"]["hints"];
    ASSERT_GT(hints, 0);
    EXPECT_EQ(coloringOf(game)["zoom"], 1.0);

    auto second = runner.run(toLibrary + "tap 360 230\nframes 20\ntap 280 560\nseconds 1.5\ntap " +
                                 std::to_string(int(hint[0])) + " " + std::to_string(int(hint[1])) +
                                 "\nseconds 1\ndump hinted\n",
                             withBanner);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    auto hinted = second.dump("hinted");
    EXPECT_EQ(coloringOf(hinted)["currency"]["hints"], hints - 1);
    EXPECT_GT(double(coloringOf(hinted)["zoom"]), 1.5) << "the view zoomed onto the hinted region";
    EXPECT_EQ(hinted["testAds"]["showing"], nullptr) << "the tap did not reach the ad";
}
