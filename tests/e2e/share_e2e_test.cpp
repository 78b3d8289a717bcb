// Sharing a screenshot from the play screen on the headless app: two quick
// taps on the share button give one "Screenshot.png" of the screen in the
// data folder and one share sheet with the exact texts; and a popup left open
// when its scene goes no longer blocks its button on the next visit.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/app_runner.h"
#include "e2e/dump_queries.h"
#include "e2e/screenshot_pixels.h"

namespace {

using e2e::active;
using e2e::object;

const std::vector<std::string> kAt12 = {"--now", "2026-03-31T10:12:00", "--network", "off"};
// Offline the play screen's no-internet popup covers it: the share walk runs connected,
// with an ad network that fills nothing so that no ad covers the screen either.
const std::vector<std::string> kAt12Connected = {"--now", "2026-03-31T10:12:00", "--network", "on", "--ads", "nofill"};
// The share button's centre, below the top bar at the right.
const std::string kTapShare = "tap 975 335\n";

}  // namespace

TEST(ShareE2E, TwoQuickTapsShareOneScreenshotOfThePlayScreenWithTheExactTexts) {
    e2e::AppRunner runner("share");
    auto run = runner.run(
        "seconds 5.3\nclick SesTestiButon\nframes 3\nclick ResimButon31\nseconds 2\n"
        "screenshot before\n" +
            kTapShare + kTapShare +
            "dump tapped\nseconds 1.2\ndump shared\nscreenshot sheet\n"
            "click ShareSheetClose\nframes 2\ndump closed\n",
        kAt12Connected);
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;

    auto tapped = run.dump("tapped");
    EXPECT_EQ(tapped["gameInfo"]["ShareMetotBaslatildi"], true);
    EXPECT_FALSE(active(tapped, "Canvas/ShareButton")) << "the button hides on its first tap";
    EXPECT_EQ(tapped["shareSheet"]["count"], 0) << "the sheet waits for the picture";

    const std::filesystem::path file = run.dir / "data" / "Screenshot.png";
    auto shared = run.dump("shared");
    EXPECT_EQ(shared["gameInfo"]["ShareMetotBaslatildi"], false);
    EXPECT_EQ(shared["shareSheet"]["count"], 1);
    EXPECT_EQ(shared["shareSheet"]["showing"], true);
    EXPECT_EQ(shared["shareSheet"]["last"]["subject"], "Mix Gloomo Characters");
    EXPECT_EQ(shared["shareSheet"]["last"]["text"],
              "I love this application. You should try too\n\n"
              "https://play.google.com/store/apps/details?id=com.singcolor.app");
    EXPECT_EQ(shared["shareSheet"]["last"]["file"], file.string());
    EXPECT_TRUE(active(shared, "ShareSheet/ShareSheetView"));
    EXPECT_EQ(run.logCount("EKRAN GORUNTUSU PAYLAS 2-1 - DABDAA"), 1);
    EXPECT_EQ(run.logCount("EKRAN GORUNTUSU PAYLAS 2-2 - DABDAA"), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(run.dir / "data" / "Shared" / "share-1.png"));
    EXPECT_FALSE(std::filesystem::exists(run.dir / "data" / "Shared" / "share-2.json")) << "one share per tap pair";

    // The file is a PNG of the screen as it was tapped: the top bar as before,
    // the share button already gone.
    auto before = run.screenshot("before");
    auto shot = run.screenshot("data/Screenshot");
    ASSERT_EQ(shot.width, 1080);
    ASSERT_EQ(shot.height, 1920);
    ASSERT_EQ(before.width, 1080);
    EXPECT_TRUE(e2e::near(e2e::pixel(shot, 540, 200), e2e::pixel(before, 540, 200)));
    EXPECT_FALSE(e2e::near(e2e::pixel(shot, 975, 335), e2e::pixel(before, 975, 335), 30));

    auto closed = run.dump("closed");
    EXPECT_EQ(closed["shareSheet"]["showing"], false);
    EXPECT_FALSE(active(closed, "ShareSheet/ShareSheetView"));
    EXPECT_EQ(closed["scene"], "PlayMod");
}

TEST(ShareE2E, SettingsLeftOpenOnTheCharacterListOpensAgainOnTheNextVisit) {
    e2e::AppRunner runner("flags");
    auto run = runner.run(
        "seconds 5.3\nclick SesTestiButon\nframes 3\n"
        "click SettingsButton\nframes 2\ndump open\n"
        "back\nseconds 1\ndump home\n"
        "click SesTestiButon\nframes 3\nclick SettingsButton\nframes 2\ndump again\n",
        kAt12);
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    auto open = run.dump("open");
    ASSERT_EQ(open["scene"], "MainMod");
    EXPECT_TRUE(active(open, "SettingsPopUp"));
    EXPECT_EQ(open["gameInfo"]["SettingsPopUpAcik"], true);

    auto home = run.dump("home");
    EXPECT_EQ(home["scene"], "YeniAcilisEkran");
    EXPECT_EQ(home["gameInfo"]["SettingsPopUpAcik"], false);

    auto again = run.dump("again");
    EXPECT_EQ(again["scene"], "MainMod");
    EXPECT_TRUE(active(again, "SettingsPopUp")) << "the settings button works on the next visit";
    EXPECT_EQ(again["gameInfo"]["SettingsPopUpAcik"], true);
}
