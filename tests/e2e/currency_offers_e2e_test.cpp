// The coloring book's not-enough popups as a player meets them: unlocking a
// locked picture with too few coins, and asking for a hint with none left.
// With the test ad network filling, the popup's video button plays a rewarded
// ad and its reward is paid (coins by the popup, hints by the hint poller), so
// the unlock then goes through; without fill the popup says that no video is
// ready and offers OK instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/app_runner.h"
#include "e2e/coloring_script.h"
#include "e2e/dump_queries.h"
#include "framework/save/save_manager.h"
#include "framework/utilities/utilities.h"

namespace {

using e2e::active;
using e2e::coloringOf;
using e2e::textOf;

struct AdCase {
    const char* fill;
    bool video;  // a rewarded video is ready when the popup opens
};
const AdCase kAdCases[] = {{"fill", true}, {"nofill", false}};

std::vector<std::string> adOptions(const AdCase& c) { return {"--ads", c.fill, "--ad-latency", "0.5"}; }

// From the launch to the first category; a filling network shows the intro's app-open ad first.
std::string toCategory(const AdCase& c) {
    return std::string("seconds 5.3\n") + (c.video ? "click TestAdClose\nframes 3\n" : "") +
           "click BoyamaButon\nframes 10\ntap 360 230\nframes 20\n";
}

// The first category's grid dragged up, so that its locked pictures show.
const std::string kScrollToLocked =
    "down 0 540 1500\nframes 1\nmove 0 540 1300\nframes 1\nmove 0 540 1000\nframes 1\n"
    "move 0 540 700\nframes 1\nmove 0 540 500\nframes 5\nup 0 540 500\nseconds 2\n";

// The save file of a player with these balances.
void seedBalances(const e2e::AppRunner& runner, int hints, int coins) {
    const auto data = runner.dir() / "data";
    std::filesystem::create_directories(data);
    const nlohmann::json save = {{"currency_manager", {{"amounts", {{"hints", hints}, {"coins", coins}}}}}};
    std::ofstream(data / "save.txt", std::ios::binary)
        << *Quillon::Utilities::EncryptDecrypt(save.dump(), Quillon::SaveManager::key);
}

// Where the dump says a tap reaches a thing on screen, as a script line.
std::string tapAt(const nlohmann::json& screen) {
    return "tap " + std::to_string(int(screen[0])) + " " + std::to_string(int(screen[1])) + "\n";
}

// The lion (locked, 100 coins) once the grid is scrolled; null (and a failure) when it does not show.
const nlohmann::json& lionOnScreen() {
    static const nlohmann::json lion = [] {
        e2e::AppRunner probe("offers_probe_lion");
        auto run = probe.run(toCategory(kAdCases[1]) + kScrollToLocked + "dump grid\n");
        const nlohmann::json grid = run.dump("grid");
        for (const auto& item : coloringOf(grid)["levelItems"])
            if (item["level"] == "animals_lion" && item["locked"] == true) return item["screen"];
        return nlohmann::json();
    }();
    if (lion.is_null()) ADD_FAILURE() << "the locked lion is not on screen after the scroll";
    return lion;
}

// Where a tap reaches the cat's hint button; null (and a failure) when it does not show.
const nlohmann::json& hintButtonOnScreen() {
    static const nlohmann::json button = [] {
        e2e::AppRunner probe("offers_probe_hint");
        auto run = probe.run(toCategory(kAdCases[1]) + e2e::kOpenCat + "dump game\n");
        return coloringOf(run.dump("game"))["hintButton"];
    }();
    if (button.is_null()) ADD_FAILURE() << "the hint button does not show on the cat's game screen";
    return button;
}

const std::string kCoins = "Canvas/Popups/NotEnoughCoins/Panel";
const std::string kHints = "Canvas/Popups/NotEnoughHints/Panel";

}  // namespace

TEST(CurrencyOffersE2E, TooFewCoinsToUnlockSayHowToEarnThemAndTheVideoPaysForTheUnlock) {
    const nlohmann::json& lion = lionOnScreen();
    ASSERT_FALSE(lion.is_null());
    for (const AdCase& c : kAdCases) {
        SCOPED_TRACE(c.fill);
        e2e::AppRunner runner(std::string("offers_coins_") + c.fill);
        seedBalances(runner, 3, 95);
        const std::string openLion = tapAt(lion) + "seconds 1\nclick Unlock\nseconds 1\n";
        const std::string after = c.video
                                      ? "click RewardButton\nseconds 4\ndump rewarded\nclick TestAdClose\nseconds 1\n" +
                                            openLion + "seconds 1\ndump unlocked\n"
                                      : "click OkButton\nseconds 1\ndump closed\n";
        auto run = runner.run(toCategory(c) + kScrollToLocked + openLion + "dump offer\n" + after, adOptions(c));
        ASSERT_EQ(run.exitCode, 0) << run.output;

        auto offer = run.dump("offer");
        EXPECT_EQ(coloringOf(offer)["popups"], nlohmann::json::array({"not_enough_coins"}));
        EXPECT_EQ(coloringOf(offer)["currency"]["coins"], 95) << "a failed unlock spends nothing";
        EXPECT_EQ(textOf(offer, kCoins + "/Title"), "Not enough coins");
        EXPECT_EQ(active(offer, kCoins + "/Buttons/RewardButton"), c.video);
        EXPECT_EQ(active(offer, kCoins + "/Buttons/OkButton"), !c.video);
        EXPECT_EQ(textOf(offer, kCoins + "/Message"), c.video
                                                          ? "Finish pictures to earn coins,\nor watch a short video."
                                                          : "No video right now.\nFinish pictures to earn coins.");
        if (!c.video) {
            auto closed = run.dump("closed");
            EXPECT_TRUE(coloringOf(closed)["popups"].empty());
            EXPECT_EQ(coloringOf(closed)["currency"]["coins"], 95);
            EXPECT_EQ(coloringOf(closed)["screen"], "main");
            EXPECT_TRUE(coloringOf(closed)["unlocked"].empty());
            continue;
        }
        EXPECT_EQ(textOf(offer, kCoins + "/Buttons/RewardButton/Label"), "Watch a video: +10 coins");
        auto rewarded = run.dump("rewarded");
        EXPECT_EQ(rewarded["testAds"]["showing"], "rewarded");
        EXPECT_EQ(coloringOf(rewarded)["currency"]["coins"], 105) << "the video's 10 coins";
        EXPECT_TRUE(coloringOf(rewarded)["popups"].empty()) << "the popup closes once the video has paid";
        EXPECT_EQ(coloringOf(rewarded)["currency"]["hints"], 3) << "a coins video pays no hints";

        auto unlocked = run.dump("unlocked");
        EXPECT_EQ(coloringOf(unlocked)["screen"], "game");
        EXPECT_EQ(coloringOf(unlocked)["level"], "animals_lion");
        EXPECT_EQ(coloringOf(unlocked)["currency"]["coins"], 5);
        EXPECT_EQ(coloringOf(unlocked)["unlocked"], nlohmann::json::array({"animals_lion"}));
    }
}

TEST(CurrencyOffersE2E, OutOfHintsTheVideoButtonGivesThreeHintsOrThePopupSaysNoVideoIsReady) {
    const nlohmann::json& hint = hintButtonOnScreen();
    ASSERT_FALSE(hint.is_null());
    for (const AdCase& c : kAdCases) {
        SCOPED_TRACE(c.fill);
        e2e::AppRunner runner(std::string("offers_hints_") + c.fill);
        seedBalances(runner, 0, 0);
        // The hint poller pays within 51 frames of the reward, which comes 3 s into the video.
        const std::string after = c.video
                                      ? "click RewardButton\nseconds 6\ndump rewarded\nclick TestAdClose\nseconds 1\n" +
                                            tapAt(hint) + "seconds 1\ndump hinted\n"
                                      : "click OkButton\nseconds 1\ndump closed\n";
        auto run = runner.run(toCategory(c) + e2e::kOpenCat + tapAt(hint) + "seconds 1\ndump offer\n" + after,
                              adOptions(c));
        ASSERT_EQ(run.exitCode, 0) << run.output;

        auto offer = run.dump("offer");
        EXPECT_EQ(coloringOf(offer)["popups"], nlohmann::json::array({"not_enough_hints"}));
        EXPECT_EQ(textOf(offer, kHints + "/Title"), "Out of hints");
        EXPECT_EQ(active(offer, kHints + "/Buttons/RewardButton"), c.video);
        EXPECT_EQ(active(offer, kHints + "/Buttons/OkButton"), !c.video);
        EXPECT_EQ(textOf(offer, kHints + "/Message"),
                  c.video ? "Watch a short video\nto get 3 more hints."
                          : "No video right now.\nFinish a new picture to earn a hint.");
        if (!c.video) {
            auto closed = run.dump("closed");
            EXPECT_TRUE(coloringOf(closed)["popups"].empty());
            EXPECT_EQ(coloringOf(closed)["currency"]["hints"], 0);
            continue;
        }
        auto rewarded = run.dump("rewarded");
        EXPECT_TRUE(coloringOf(rewarded)["popups"].empty());
        EXPECT_EQ(coloringOf(rewarded)["currency"]["hints"], 3);
        EXPECT_EQ(coloringOf(rewarded)["currency"]["coins"], 0) << "a hints video pays no coins";
        auto hinted = run.dump("hinted");
        EXPECT_EQ(coloringOf(hinted)["currency"]["hints"], 2) << "the next hint spends one of them";
        EXPECT_TRUE(coloringOf(hinted)["popups"].empty());
    }
}
