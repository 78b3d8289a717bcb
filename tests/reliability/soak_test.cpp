// Long play: the app driven through every scene for a long stretch of app
// time at fixed steps, online with a test ad network that fills every
// request — the sound test's list with its rate-us, go-to-game and settings
// popups, the loading and play screens with an interstitial, the share sheet
// and the no-internet popup, the home screen's exit popup and the other-apps
// screen, the coloring book's library, settings popup, level popup,
// connect-to-internet popup and game screen, the app paused and resumed with
// an app-open ad — and then its live objects, textures, cached resources,
// open files and memory are what they were after the first rounds, and no
// error was logged.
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

// The sound test's list at minute 12 starts with character 31; on the 31st
// the even characters need a video, so 32 is locked. Online, with the test
// ad network filling every request one second after it is made. The screen
// is a third of the size: the test banner keeps its 150 pixels, and on a
// smaller screen it would cover the buttons the script presses.
const std::vector<std::string> kOptions = {"--now",   "2026-03-31T10:12:00", "--headless", "--size",
                                           "360x640", "--network",           "on",         "--ads",
                                           "fill",    "--ad-latency",        "1"};
constexpr double kTapScale = 1.0 / 3;  // of the 1080 x 1920 the scripts are written for

// The launch: the app-open ad that loaded during the intro is closed, then the rest of the intro.
const std::string kIntroWithAd = "seconds 1.5\nclick TestAdClose\nseconds 5\n";
// Each arrival on the character list may bring up the rate-us popup (it asks at longer and longer
// intervals); a tap beside it closes it when it is up and hits nothing when it is not.
const std::string kOnTheList = "frames 12\ntap 20 20\nframes 2\n";
const std::string kOnlineExit = "OyundanCikisManager/OyundanCikisPopUpInternetli/Panel/";

// Once, before the rounds: the rate-us popup of the list's second visit,
// closed with a tap beside it; the first pick's interstitial (the loading
// screen after the intro's app-open ad asks for none, so it stays up and is
// closed); the cat painted whole (so each round finds it finished).
// Its taps are scaled already; the dump's positions are of the small screen.
std::string prelude(const nlohmann::json& game, const fs::path& rateDump) {
    using reliability::scaleTaps;
    return scaleTaps(
               "click SesTestiButon\nframes 3\nback\nseconds 1\n"
               "click SesTestiButon\nframes 12\ndump " +
                   rateDump.string() +
                   "\ntap 20 20\nframes 2\n"
                   "click ResimButon31\nseconds 2\nclick TestAdClose\nframes 2\nback\nframes 3\nback\nframes 10\n" +
                   reliability::kHomeToCat,
               kTapScale) +
           reliability::paintEveryRegion(game, "") +
           scaleTaps("seconds 3\nclick BackButton\nseconds 1\nback\nframes 20\n", kTapScale);
}

// One round from the home screen back to it, about 36 s of app time.
std::string round() {
    return
        // Sound test: the locked character's go-to-game popup, closed.
        "click SesTestiButon\n" + kOnTheList +
        "click ResimButon32\nframes 2\nclick OyunaGecPopUp/Panel/CloseButton\nframes 2\n"
        // Picking a character shows the interstitial that loaded since the last one; it stays over
        // the play screen (the loading screen's own request leaves it alone) until it is closed. On
        // the play screen the share sheet, and the network lost: the no-internet popup, which closes
        // itself when the connection returns (while offline the connectivity monitor opens it again
        // after a back).
        "click ResimButon31\nseconds 2\nclick TestAdClose\nframes 2\n"
        "tap 975 335\nseconds 1.2\nclick ShareSheetClose\nframes 2\n"
        "network off\nseconds 2\nDUMP offline\nnetwork on\nseconds 2\nDUMP offlineClosed\n"
        // Back to the list (a rate-us popup closed), its settings popup, home.
        "back\n" +
        kOnTheList +
        reliability::kHomeToSoundSettings.substr(reliability::kHomeToSoundSettings.find("click SettingsButton")) +
        reliability::flipSettings(1, nlohmann::json::object()) + reliability::kSoundSettingsToHome +
        // Home: the exit popup, cancelled; again, to the other apps and back (the home screen plays
        // its intro once more).
        "back\nframes 2\nDUMP exit\nclick " + kOnlineExit +
        "HayirButon\nframes 2\nDUMP exitClosed\n"
        "back\nframes 2\nclick " +
        kOnlineExit +
        "DigerUygulamalarButon\nframes 3\nback\nseconds 5.5\n"
        // Coloring book: its settings popup; the finished cat opens the level popup, closed with back;
        // offline the dog does not start but asks for a connection; online it does, with no ad (the
        // first start of a visit asks for none). A tap, a pause whose resume shows an app-open ad,
        // closed; back to the library and home.
        "click BoyamaButon\nframes 10\nclick SettingsButton\nframes 10\nclick CloseButton\nframes 10\n"
        "tap 360 230\nframes 20\ntap 280 560\nframes 20\nDUMP levelSelected\nback\nframes 20\n"
        "network off\nseconds 2\ntap 800 560\nframes 20\nDUMP connect\n"
        "click Canvas/Popups/ConnectInternet/Panel/CloseButton\nframes 20\n"
        "network on\nseconds 2\ntap 800 560\nseconds 1.5\nDUMP dog\ntap 540 900\nframes 5\n"
        "seconds 2\npause\nframes 2\nresume\nseconds 0.5\nDUMP resumed\nclick TestAdClose\nframes 2\n"
        "click BackButton\nseconds 1\nback\nframes 20\n";
}

// App seconds one round takes, to turn the minutes asked for into rounds.
constexpr int kRoundSeconds = 36;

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

    // The cat's game screen, for the positions of its regions (those of the small screen already).
    const fs::path probe = dir / "probe";
    ASSERT_TRUE(reliability::writeScript(
        probe / "script.txt", reliability::scaleTaps(kIntroWithAd + reliability::kHomeToCat, kTapScale) + "dump " +
                                  (probe / "game.json").string() + "\n"));
    ASSERT_EQ(reliability::waitProcess(reliability::startProcess(
                  reliability::appCommand(probe / "data", probe / "log.txt", probe / "script.txt", kOptions),
                  probe / "out.txt")),
              0)
        << readFile(probe / "out.txt").value_or("");
    const auto game = nlohmann::json::parse(readFile(probe / "game.json").value_or(""), nullptr, false);
    ASSERT_TRUE(game.is_object());

    const int rounds = (appMinutes() * 60 + kRoundSeconds - 1) / kRoundSeconds;
    const auto dumpPath = [&dir](int r, const std::string& point) {
        return dir / ("round" + std::to_string(r) + (point.empty() ? "" : "_" + point) + ".json");
    };
    std::string script = kIntroWithAd + prelude(game, dir / "rate.json");
    for (int r = 1; r <= rounds; ++r) {
        std::string body = reliability::scaleTaps(round(), kTapScale);
        for (std::size_t at = body.find("DUMP "); at != std::string::npos; at = body.find("DUMP ", at)) {
            const std::size_t eol = body.find('\n', at);
            body.replace(at, eol - at, "dump " + dumpPath(r, body.substr(at + 5, eol - at - 5)).string());
        }
        script += body + "dump " + dumpPath(r, "").string() + "\n";
    }
    script += "quit\n";
    ASSERT_TRUE(reliability::writeScript(dir / "script.txt", script));

    const pid_t pid = reliability::startProcess(
        reliability::appCommand(dir / "data", dir / "log.txt", dir / "script.txt", kOptions), dir / "out.txt");
    ASSERT_EQ(reliability::waitProcess(pid), 0) << readFile(dir / "out.txt").value_or("");

    const auto last = nlohmann::json::parse(readFile(dir / ("round" + std::to_string(rounds) + ".json")).value_or(""),
                                            nullptr, false);
    ASSERT_TRUE(last.is_object());
    EXPECT_GE(last["time"].get<double>(), appMinutes() * 60.0) << "the run covered less app time than asked";
    // Every round went through every scene, showed an interstitial, shared, and closed the app-open ad
    // of its resume.
    const std::string logText = readFile(dir / "log.txt").value_or("");
    for (const char* line :
         {"scene 'MainMod' loaded", "scene 'LoadingScene' loaded", "scene 'PlayMod' loaded", "scene 'Main' loaded",
          "scene 'DigerUygulamalar' loaded", "Showing interstitial ad.", "Shared to share sheet",
          "Simulated ads: app open closed", "network override: off", "OyunaGecPopUp-Start"}) {
        int n = 0;
        for (auto at = logText.find(line); at != std::string::npos; at = logText.find(line, at + 1)) ++n;
        EXPECT_GE(n, rounds) << line;
    }
    // The rate-us popup of the list's second visit, then the popups and the resume's ad where each
    // round's script expects them.
    const auto rate = nlohmann::json::parse(readFile(dir / "rate.json").value_or(""), nullptr, false);
    ASSERT_TRUE(rate.is_object());
    EXPECT_EQ(rate["gameInfo"]["PuanlaPopUpAcik"], true);
    struct Expected {
        const char* point;
        const char* popup;  // shown by the coloring book, or empty
        const char* ad;     // the test ad showing ("none": nothing), or empty
        const char* flag;   // a popup's open flag in the global state, or empty
        bool flagValue;
    };
    for (int r = 1; r <= rounds; ++r)
        for (Expected e : {Expected{"exit", "", "", "OyundanCikisPopUpAcikInternetli", true},
                           Expected{"exitClosed", "", "", "OyundanCikisPopUpAcikInternetli", false},
                           Expected{"offline", "", "", "InternetYokPopUpAcik", true},
                           Expected{"offlineClosed", "", "", "InternetYokPopUpAcik", false},
                           Expected{"levelSelected", "level_selected", "", "", false},
                           Expected{"connect", "connectInternet", "", "", false},
                           Expected{"dog", "", "none", "", false}, Expected{"resumed", "", "app open", "", false}}) {
            SCOPED_TRACE("round " + std::to_string(r) + " " + e.point);
            const auto d = nlohmann::json::parse(readFile(dumpPath(r, e.point)).value_or(""), nullptr, false);
            ASSERT_TRUE(d.is_object()) << dumpPath(r, e.point);
            if (*e.popup) {
                EXPECT_EQ(d["coloring"]["popups"], nlohmann::json::array({e.popup}));
            }
            if (*e.ad) {
                EXPECT_EQ(d["testAds"]["showing"],
                          std::string(e.ad) == "none" ? nlohmann::json() : nlohmann::json(e.ad));
            }
            if (*e.flag) {
                EXPECT_EQ(d["gameInfo"][e.flag], e.flagValue);
            }
        }
    const auto save = Quillon::Utilities::EncryptDecrypt(readFile(dir / "data/save.txt").value_or(""),
                                                         Quillon::SaveManager::key);
    EXPECT_NE(save.value_or("").find(R"({"key":"animals_cat","data":{"colored_regions":)"), std::string::npos);
    EXPECT_NE(save.value_or("").find(R"("is_completed":true)"), std::string::npos) << save.value_or("");

    // Every figure at the end against the same point after the second round
    // (caches filled, first-time work done).
    const nlohmann::json warm = process(dir / "round2.json"),
                         end = process(dir / ("round" + std::to_string(rounds) + ".json"));
    ASSERT_TRUE(warm.is_object() && end.is_object()) << "the dump has no process figures";
    for (const char* figure : {"objects", "textures", "cachedResources", "openFiles"})
        EXPECT_LE(end[figure].get<std::int64_t>(), warm[figure].get<std::int64_t>()) << figure;
    // Memory: the allocator may keep a little more; a leak of the loop would be far above this.
    EXPECT_LE(end["residentBytes"].get<std::int64_t>(),
              warm["residentBytes"].get<std::int64_t>() * 11 / 10 + (16 << 20))
        << "resident memory grew from " << warm["residentBytes"] << " to " << end["residentBytes"];

    // No error line at all: nothing in this flow is expected to fail.
    std::istringstream log(logText);
    for (std::string line; std::getline(log, line);) EXPECT_NE(line.rfind("E ", 0), 0u) << line;

    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

}  // namespace
