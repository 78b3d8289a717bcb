// The framework page of the widget gallery, driven through the headless app
// at 60 frames a second: screen switches with their fade and slide, the back
// arrow and the device back key walking the back stack, popups opening and
// closing, the not-enough popup after a failed spend, a gift through a bound
// call, the music switch, the long recycled list scrolled far, and a restart
// that keeps the balances and switches. Screen and canvas are 1080 x 1920.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/app_runner.h"
#include "e2e/screenshot_pixels.h"
#include "framework/save/save_manager.h"
#include "framework/utilities/utilities.h"

namespace {

using e2e::near;
using e2e::pixel;
using e2e::Rgb;

const std::string kPage = "Gallery/Framework/Page/";

const nlohmann::json& object(const nlohmann::json& dump, const std::string& path) {
    static const nlohmann::json missing;
    for (auto& o : dump["objects"])
        if (o["path"] == kPage + path) return o;
    ADD_FAILURE() << "no object " << path << " in the dump";
    return missing;
}

// What the page's managers hold (the status behaviour's part of the dump).
const nlohmann::json& status(const nlohmann::json& dump) { return object(dump, "Managers")["framework"]; }
float x(const nlohmann::json& dump, const std::string& screen) { return object(dump, screen)["position"][0]; }
float alpha(const nlohmann::json& dump, const std::string& path) { return object(dump, path)["canvasGroup"]["alpha"]; }
bool musicPlaying(const nlohmann::json& dump) {
    for (auto& o : dump["objects"])
        if (o["path"] == kPage + "Managers/sound_music")
            for (auto& s : o["audioSources"])
                if (s["playing"] == true && s["loop"] == true) return true;
    return false;
}

const Rgb kHome{0x8e, 0x6b, 0xff}, kFade{0x2f, 0xbf, 0x71}, kSwipe{0x4d, 0x9c, 0xff}, kWhite{0xff, 0xff, 0xff};

}  // namespace

TEST(GalleryFrameworkE2E, ScreensPopupsCurrencySoundAndListAndARestartKeepsWhatWasSaved) {
    e2e::AppRunner runner("gallery_framework");
    const std::string fling = "down 0 540 1700\nmove 0 540 1650\nmove 0 540 1500\nmove 0 540 1380\nup 0 540 1380\n";
    auto run = runner.run(R"(frames 3
click FrameworkButton
frames 5
dump open
screenshot open
# Home -> "fade" with a half-second fade, then -> "swipe" with a slide.
click HomeScreenNext
frames 15
dump fadeMid
frames 20
dump faded
screenshot faded
click FadeScreenNext
frames 15
dump swipeMid
frames 20
dump swiped
screenshot swiped
# The back arrow slides back to "fade", the device back key fades back home.
click BackArrow
frames 15
dump backMid
frames 20
dump arrowBack
back
frames 35
dump keyBack
# Popups: fade in and out by its close button, zoom closed by the back key.
click FadePopupButton
frames 25
dump fadePopup
screenshot fadePopup
click Gallery/Framework/Page/FadePopup/Panel/CloseButton
frames 25
dump fadePopupClosed
click ZoomPopupButton
frames 6
dump zoomMid
screenshot zoomMid
frames 25
dump zoomShown
screenshot zoomShown
back
frames 25
dump zoomClosed
# Three hints cannot pay five: the not-enough popup. Then a gift pays.
click SpendButton
frames 25
dump notEnough
screenshot notEnough
back
frames 25
click GiveButton
frames 1
dump given
click SpendButton
frames 1
dump spent
# The settings popup's music switch: tap its off side.
click SettingsButton
frames 25
dump settings
tap 640 892
frames 20
dump musicOff
back
frames 25
# The long list: three quick upward flings.
)" + fling + "frames 10\n" + fling +
                              "frames 10\n" + fling + R"(frames 60
dump scrolled
screenshot scrolled
quit
)",
                          {"--scene", "Gallery", "--size", "1080x1920"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;

    // Opened on the home screen with an empty back stack, the arrow hidden, the music looping.
    auto open = run.dump("open");
    ASSERT_TRUE(open.is_object());
    EXPECT_EQ(status(open)["screen"], "home");
    EXPECT_TRUE(status(open)["backStack"].empty());
    EXPECT_EQ(alpha(open, "ScreenArea/HomeScreen"), 1);
    EXPECT_EQ(alpha(open, "ScreenArea/FadeScreen"), 0);
    EXPECT_EQ(alpha(open, "ScreenArea/BackArrow"), 0);
    EXPECT_EQ(status(open)["balances"]["hints"], 3);
    EXPECT_TRUE(musicPlaying(open));
    EXPECT_TRUE(near(pixel(run.screenshot("open"), 100, 560), kHome));

    // Halfway through the fade both screens are partly there and stay in place; at the end "fade" alone.
    auto fadeMid = run.dump("fadeMid");
    float in = alpha(fadeMid, "ScreenArea/FadeScreen"), out = alpha(fadeMid, "ScreenArea/HomeScreen");
    EXPECT_GT(in, 0.1f);
    EXPECT_LT(in, 0.99f);
    EXPECT_NEAR(in + out, 1, 0.02f);
    EXPECT_EQ(x(fadeMid, "ScreenArea/FadeScreen"), 0);
    auto faded = run.dump("faded");
    EXPECT_EQ(status(faded)["screen"], "fade");
    EXPECT_EQ(status(faded)["backStack"], nlohmann::json({"home"}));
    EXPECT_EQ(alpha(faded, "ScreenArea/FadeScreen"), 1);
    EXPECT_EQ(alpha(faded, "ScreenArea/HomeScreen"), 0);
    EXPECT_EQ(alpha(faded, "ScreenArea/BackArrow"), 1) << "the arrow came when home went";
    EXPECT_TRUE(near(pixel(run.screenshot("faded"), 100, 560), kFade));

    // Forward slide: the new screen comes in from the right over the old one, which fades out in place.
    auto swipeMid = run.dump("swipeMid");
    float incoming = x(swipeMid, "ScreenArea/SwipeScreen");
    EXPECT_GT(incoming, 0);
    EXPECT_LT(incoming, 1000);
    EXPECT_EQ(x(swipeMid, "ScreenArea/FadeScreen"), 0);
    EXPECT_LT(alpha(swipeMid, "ScreenArea/FadeScreen"), 1);
    auto swiped = run.dump("swiped");
    EXPECT_EQ(x(swiped, "ScreenArea/SwipeScreen"), 0);
    EXPECT_EQ(status(swiped)["backStack"], nlohmann::json({"home", "fade"}));
    EXPECT_TRUE(near(pixel(run.screenshot("swiped"), 100, 560), kSwipe));

    // Back with the arrow: mirror slide (the swipe screen leaves to the right), then the back key: home.
    auto backMid = run.dump("backMid");
    float back = x(backMid, "ScreenArea/SwipeScreen");
    EXPECT_GT(back, 0);
    EXPECT_LT(back, 1000);
    auto arrowBack = run.dump("arrowBack");
    EXPECT_EQ(status(arrowBack)["screen"], "fade");
    EXPECT_EQ(status(arrowBack)["backStack"], nlohmann::json({"home"}));
    EXPECT_EQ(x(arrowBack, "ScreenArea/SwipeScreen"), 1000);
    auto keyBack = run.dump("keyBack");
    EXPECT_EQ(keyBack["scene"], "Gallery") << "the back key went back a screen, not out of the gallery";
    EXPECT_EQ(status(keyBack)["screen"], "home");
    EXPECT_TRUE(status(keyBack)["backStack"].empty());
    EXPECT_EQ(alpha(keyBack, "ScreenArea/HomeScreen"), 1);
    EXPECT_EQ(alpha(keyBack, "ScreenArea/BackArrow"), 0);

    // The fade popup: shown over a dimmed page, closed by its button.
    auto fadePopup = run.dump("fadePopup");
    EXPECT_EQ(status(fadePopup)["popups"]["fade"], "Shown");
    EXPECT_EQ(status(fadePopup)["openPopups"], nlohmann::json({"fade"}));
    auto fadeShot = run.screenshot("fadePopup");
    EXPECT_TRUE(near(pixel(fadeShot, 540, 1060), kWhite)) << "the panel";
    EXPECT_FALSE(near(pixel(fadeShot, 100, 560), kHome, 20)) << "the page is dimmed";
    auto fadeClosed = run.dump("fadePopupClosed");
    EXPECT_EQ(status(fadeClosed)["popups"]["fade"], "Hidden");
    EXPECT_EQ(object(fadeClosed, "FadePopup")["active"], false);

    // The zoom popup: part way the panel is still small and transparent; the back key closes it.
    auto zoomMid = run.dump("zoomMid");
    EXPECT_EQ(status(zoomMid)["popups"]["zoom"], "Showing");
    EXPECT_GT(alpha(zoomMid, "ZoomPopup"), 0);
    EXPECT_LT(alpha(zoomMid, "ZoomPopup"), 1);
    EXPECT_FALSE(near(pixel(run.screenshot("zoomMid"), 200, 960), kWhite)) << "the panel's edge is not there yet";
    auto zoomShown = run.dump("zoomShown");
    EXPECT_EQ(status(zoomShown)["popups"]["zoom"], "Shown");
    EXPECT_TRUE(near(pixel(run.screenshot("zoomShown"), 200, 960), kWhite));
    auto zoomClosed = run.dump("zoomClosed");
    EXPECT_EQ(status(zoomClosed)["popups"]["zoom"], "Hidden");
    EXPECT_EQ(status(zoomClosed)["screen"], "home") << "the key closed the popup and did nothing else";

    // A failed spend opens the currency's popup with its texts; no reward ads, so no buttons.
    auto notEnough = run.dump("notEnough");
    EXPECT_EQ(status(notEnough)["popups"]["not_enough_hints"], "Shown");
    EXPECT_EQ(status(notEnough)["balances"]["hints"], 3);
    EXPECT_EQ(object(notEnough, "NotEnoughPopup/Panel/Title")["text"], "Not enough hints");
    EXPECT_EQ(object(notEnough, "NotEnoughPopup/Panel/Buttons")["active"], false);
    EXPECT_TRUE(near(pixel(run.screenshot("notEnough"), 540, 1060), kWhite));

    // The gift shows in the label; then the spend goes through.
    auto given = run.dump("given");
    EXPECT_EQ(status(given)["balances"]["hints"], 6);
    EXPECT_EQ(object(given, "HintsChip/Value")["text"], "6");
    auto spent = run.dump("spent");
    EXPECT_EQ(object(spent, "HintsChip/Value")["text"], "1");
    EXPECT_TRUE(status(spent)["openPopups"].empty());

    // The music switch, turned off in the settings popup, stops the looping music.
    auto settings = run.dump("settings");
    EXPECT_EQ(status(settings)["popups"]["settings"], "Shown");
    EXPECT_TRUE(musicPlaying(settings));
    auto musicOff = run.dump("musicOff");
    EXPECT_EQ(status(musicOff)["musicOn"], false);
    EXPECT_EQ(status(musicOff)["soundEffectsOn"], true);
    EXPECT_EQ(status(musicOff)["looping"], 0);
    EXPECT_FALSE(musicPlaying(musicOff));

    // Far down the list only a handful of items exist, bound to the rows now on screen.
    auto scrolled = run.dump("scrolled");
    auto& list = object(scrolled, "ListView")["list"];
    EXPECT_EQ(list["rows"], 1000);
    EXPECT_GT(list["top"].get<int>(), 20);
    EXPECT_LE(list["boundItems"].get<int>(), 8);
    int labels = 0;
    const std::string firstShown = "Row " + std::to_string(list["top"].get<int>() + 1);
    for (auto& o : scrolled["objects"])
        if (o["active"] == true && o.contains("text") && o["text"] == firstShown) ++labels;
    EXPECT_EQ(labels, 1) << "the top item was rebound to " << firstShown;

    // A restart on the same data keeps the balance and the music switch.
    auto again = runner.run("frames 3\nclick FrameworkButton\nframes 5\ndump reopened\nquit\n",
                            {"--scene", "Gallery", "--size", "1080x1920"});
    ASSERT_EQ(again.exitCode, 0) << again.output << again.log;
    auto reopened = again.dump("reopened");
    EXPECT_EQ(status(reopened)["balances"]["hints"], 1);
    EXPECT_EQ(status(reopened)["balances"]["coins"], 120);
    EXPECT_EQ(object(reopened, "HintsChip/Value")["text"], "1");
    EXPECT_EQ(status(reopened)["musicOn"], false);
    EXPECT_FALSE(musicPlaying(reopened));
}

// The page's managers keep their own file: the user's coloring progress and
// hints in save.txt are neither read nor rewritten by a visit.
TEST(GalleryFrameworkE2E, ThePageKeepsItsOwnSaveFileAndLeavesTheUsersSaveAlone) {
    e2e::AppRunner runner("gallery_framework_own_file");
    const auto data = runner.dir() / "data";
    std::filesystem::create_directories(data);
    const std::string users =
        R"({"game_manager":{"levels":[{"key":"Levels/a","data":{"colored_regions":"1;2","is_completed":false}}],)"
        R"("awarded":"","unlocked":""},"currency_manager":{"amounts":{"hints":7}}})";
    const std::string scrambled = *Quillon::Utilities::EncryptDecrypt(users, Quillon::SaveManager::key);
    std::ofstream(data / "save.txt", std::ios::binary) << scrambled;

    auto run = runner.run("frames 3\nclick FrameworkButton\nframes 5\nclick GiveButton\nframes 1\ndump given\nquit\n",
                          {"--scene", "Gallery", "--size", "1080x1920"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
    EXPECT_EQ(status(run.dump("given"))["balances"]["hints"], 6) << "the page's own 3 hints, plus its gift";

    std::ifstream in(data / "save.txt", std::ios::binary);
    std::stringstream after;
    after << in.rdbuf();
    EXPECT_EQ(after.str(), scrambled);
    EXPECT_TRUE(std::filesystem::exists(data / "gallery_save.txt"));
}
