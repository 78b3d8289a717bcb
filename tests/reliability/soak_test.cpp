// Long play: the app driven through every scene for a long stretch of app
// time at fixed steps — the sound test's list, loading and play screens and
// its settings popup, the coloring book's library, settings popup, level
// popup and game screen, with the network lost and regained and the app
// paused and resumed, a test interstitial shown and closed — and then its live objects, textures, cached
// resources, open files and memory are what they were after the first
// rounds, and no error was logged.
//
// CI runs five minutes of app time; the full hour:
//   SC_SOAK_APP_MINUTES=60 build/bin/test_reliability --gtest_filter='Soak*'
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "framework/save/save_manager.h"
#include "framework/utilities/utilities.h"
#include "reliability/app_process.h"
#include "reliability/app_scripts.h"

namespace fs = std::filesystem;
using reliability::readFile;

namespace {

// The sound test's list at minute 12 starts with character 31. A small
// headless screen keeps drawing cheap and has the test ad network.
const std::vector<std::string> kOptions = {"--now", "2026-03-31T10:12:00", "--headless", "--size", "108x192",
                                           "--ads", "fill"};
constexpr double kTapScale = 0.1;  // of the 1080 x 1920 the scripts are written for

// One round from the home screen back to it, about 30 s of app time.
std::string round() {
    return
        // Sound test: picking a character shows a test interstitial (one loads again after each
        // close), closed over the loading and play screens; back to the list; the settings popup.
        "click SesTestiButon\nframes 3\nclick ResimButon31\nseconds 1.7\nclick TestAdClose\nframes 2\nseconds 15\n"
        "back\nframes 3\n" +
        reliability::kHomeToSoundSettings.substr(reliability::kHomeToSoundSettings.find("click SettingsButton")) +
        reliability::flipSettings(1, nlohmann::json::object()) + reliability::kSoundSettingsToHome +
        // Coloring book: its settings popup; the finished cat opens the level popup, closed with back;
        // the dog's game screen, a tap, the network lost and back, a pause, back to the library and home.
        "click BoyamaButon\nframes 10\nclick SettingsButton\nframes 10\nclick CloseButton\nframes 10\n"
        "tap 360 230\nframes 20\ntap 280 560\nframes 20\nback\nframes 20\n"
        "tap 800 560\nseconds 1.5\ntap 540 900\nframes 5\n"
        "network off\nseconds 2\nnetwork on\nseconds 2\npause\nframes 2\nresume\nframes 10\n"
        "click BackButton\nseconds 1\nback\nframes 20\n";
}

int appMinutes() {
    const char* v = std::getenv("SC_SOAK_APP_MINUTES");
    const int minutes = v ? std::atoi(v) : 5;
    return minutes > 0 ? minutes : 5;
}

nlohmann::json process(const fs::path& dump) {
    const auto d = nlohmann::json::parse(readFile(dump).value_or(""), nullptr, false);
    return d.is_object() ? d.value("process", nlohmann::json()) : nlohmann::json();
}

TEST(SoakE2E, AnHourOfPlayThroughEveryScreenLeavesResourcesFlatAndLogsNoError) {
    const fs::path dir = fs::temp_directory_path() / ("singcolor_soak_" + std::to_string(::getpid()));
    fs::remove_all(dir);

    // First the cat is painted whole, so each round finds it finished.
    const fs::path probe = dir / "probe";
    const std::string toCat = reliability::scaleTaps(reliability::kIntro + reliability::kHomeToCat, kTapScale);
    ASSERT_TRUE(
        reliability::writeScript(probe / "script.txt", toCat + "dump " + (probe / "game.json").string() + "\n"));
    ASSERT_EQ(reliability::waitProcess(reliability::startProcess(
                  reliability::appCommand(probe / "data", probe / "log.txt", probe / "script.txt", kOptions),
                  probe / "out.txt")),
              0);
    const auto game = nlohmann::json::parse(readFile(probe / "game.json").value_or(""), nullptr, false);
    ASSERT_TRUE(game.is_object());

    const int rounds = appMinutes() * 2;
    // The dump's positions are of the small screen already.
    // A first pick in the sound test loads the first interstitial.
    std::string script = toCat + reliability::paintEveryRegion(game, "") +
                         "seconds 3\nclick BackButton\nseconds 1\nback\nframes 20\n"
                         "click SesTestiButon\nframes 3\nclick ResimButon31\nseconds 3\nback\nframes 3\nback\nframes 10\n";
    for (int r = 1; r <= rounds; ++r)
        script += reliability::scaleTaps(round(), kTapScale) + "dump " +
                  (dir / ("round" + std::to_string(r) + ".json")).string() + "\n";
    script += "quit\n";
    ASSERT_TRUE(reliability::writeScript(dir / "script.txt", script));

    const pid_t pid = reliability::startProcess(
        reliability::appCommand(dir / "data", dir / "log.txt", dir / "script.txt", kOptions), dir / "out.txt");
    ASSERT_EQ(reliability::waitProcess(pid), 0) << readFile(dir / "out.txt").value_or("");

    const auto last = nlohmann::json::parse(readFile(dir / ("round" + std::to_string(rounds) + ".json")).value_or(""),
                                            nullptr, false);
    ASSERT_TRUE(last.is_object());
    EXPECT_GE(last["time"].get<double>(), appMinutes() * 60.0) << "the run covered less app time than asked";
    // Every round went through every scene and closed a shown test ad.
    const std::string logText = readFile(dir / "log.txt").value_or("");
    for (const char* line : {"scene 'MainMod' loaded", "scene 'LoadingScene' loaded", "scene 'PlayMod' loaded",
                             "scene 'Main' loaded", "Simulated ads: interstitial closed", "network override: off"}) {
        int n = 0;
        for (auto at = logText.find(line); at != std::string::npos; at = logText.find(line, at + 1)) ++n;
        EXPECT_GE(n, rounds) << line;
    }
    const auto save = Quillon::Utilities::EncryptDecrypt(readFile(dir / "data/save.txt").value_or(""),
                                                         Quillon::SaveManager::key);
    EXPECT_NE(save.value_or("").find(R"({"key":"animals_cat","data":{"colored_regions":)"), std::string::npos);
    EXPECT_NE(save.value_or("").find(R"("is_completed":true)"), std::string::npos) << save.value_or("");

    // Every figure at the end against the same point after the second round
    // (caches filled, first-time work done).
    const nlohmann::json warm = process(dir / "round2.json"), end = process(dir / ("round" + std::to_string(rounds) + ".json"));
    ASSERT_TRUE(warm.is_object() && end.is_object()) << "the dump has no process figures";
    for (const char* figure : {"objects", "textures", "cachedResources", "openFiles"})
        EXPECT_LE(end[figure].get<std::int64_t>(), warm[figure].get<std::int64_t>()) << figure;
    // Memory: the allocator may keep a little more; a leak of the loop would be far above this.
    EXPECT_LE(end["residentBytes"].get<std::int64_t>(), warm["residentBytes"].get<std::int64_t>() * 11 / 10 + (16 << 20))
        << "resident memory grew from " << warm["residentBytes"] << " to " << end["residentBytes"];

    // No error line at all: nothing in this flow is expected to fail.
    std::istringstream log(logText);
    for (std::string line; std::getline(log, line);) EXPECT_NE(line.rfind("E ", 0), 0u) << line;

    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

}  // namespace
