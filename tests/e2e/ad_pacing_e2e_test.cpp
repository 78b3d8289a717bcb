// The ad pacing as a user meets it on the real scenes, with the test ad
// network: the intro's app-open ad, the interstitial on the way to a free
// character, the video lock of a character (popup, rewarded video, unlock
// that survives a restart, straight on to the play screen, no interstitial
// for it afterwards), which characters are locked on odd and even days, the
// hints an unlock video's reward is worth in the coloring book, and the log of a whole
// interstitial cycle.
//
// Ads are requested by the connectivity monitor when the launching app resumes.
#include <gtest/gtest.h>

#include "e2e/app_runner.h"
#include "e2e/dump_queries.h"

namespace {

using e2e::active;

const std::string kList = "Canvas/ListArea/Viewport/ResimlerScrollContent/";
bool locked(const nlohmann::json& dump, int n) {
    return active(dump, kList + "ResimButon" + std::to_string(n) + "/VideoIcon");
}

nlohmann::json showing(const nlohmann::json& dump) { return dump["testAds"]["showing"]; }

// Online, ads filling after 0.5 s, on the 1st of a month (odd day) at minute 0 (no rotation).
std::vector<std::string> online(const std::string& now = "2026-03-01T10:00:00", const std::string& fill = "fill") {
    return {"--now", now, "--network", "on", "--ads", fill};
}

// The launch's resume requests every ad at once; the run ends cleanly.
#define REQUIRE_ADS_REQUESTED(run)                                      \
    do {                                                                \
        ASSERT_EQ((run).exitCode, 0) << (run).output << (run).log;      \
        ASSERT_TRUE((run).logHas("Loading app open ad.")) << (run).log; \
    } while (0)

// The intro shows the app-open ad and the user closes it; then the home screen.
const std::string kIntroWithAd = "seconds 1.5\ndump intro_ad\nclick TestAdClose\nseconds 5\ndump home\n";

TEST(AdPacingE2E, TheIntroShowsAnAppOpenAdOnlyIfOneLoadsWithinItsFiveSeconds) {
    e2e::AppRunner runner("intro_ad");
    auto run = runner.run(kIntroWithAd, online());
    REQUIRE_ADS_REQUESTED(run);
    auto ad = run.dump("intro_ad");
    EXPECT_EQ(showing(ad), "app open");
    EXPECT_EQ(ad["gameInfo"]["ilkAcilisReklamiGosterildi"], true);
    EXPECT_EQ(ad["gameInfo"]["AdLoadedStatus"], true) << "the app-state listener has started";
    auto home = run.dump("home");
    EXPECT_TRUE(showing(home).is_null());
    EXPECT_FALSE(active(home, "Canvas/IntroOverlay"));

    // No fill: the intro runs its 5 s and shows nothing.
    auto none = runner.run("seconds 2\ndump waiting\nseconds 3.6\ndump home\n",
                           online("2026-03-01T10:00:00", "nofill"));
    ASSERT_EQ(none.exitCode, 0) << none.output << none.log;
    EXPECT_TRUE(showing(none.dump("waiting")).is_null());
    EXPECT_TRUE(active(none.dump("waiting"), "Canvas/IntroOverlay"));
    EXPECT_FALSE(active(none.dump("home"), "Canvas/IntroOverlay"));
    EXPECT_EQ(none.dump("home")["gameInfo"]["ilkAcilisReklamiGosterildi"], false);
}

TEST(AdPacingE2E, AVideoUnlocksALockedCharacterForGoodAndItThenGetsNoInterstitial) {
    e2e::AppRunner runner("video_lock");
    auto run = runner.run(kIntroWithAd +
                              "click SesTestiButon\nseconds 1\ndump list\n"
                              // A free character: an interstitial on the way to the loading screen.
                              "click ResimButon1\ndump chosen\nseconds 0.5\nclick TestAdClose\nseconds 2.5\ndump play\n"
                              "back\nseconds 1\n"
                              // The second online visit of the list asks for a rating: the dimmed background closes it.
                              "tap 20 20\nframes 2\n"
                              // A locked one: the popup, its video, the unlock, and on to play.
                              "click ResimButon2\nframes 2\ndump popup\n"
                              "click VideoIzleButon\nframes 2\ndump watching\nseconds 3.2\nclick TestAdClose\n"
                              "frames 2\ndump unlocked\nclick TutorialDevamEtButon\nframes 3\ndump play2\n"
                              "back\nseconds 1\nclick ResimButon2\ndump again\n",
                          online());
    REQUIRE_ADS_REQUESTED(run);

    auto list = run.dump("list");
    EXPECT_EQ(list["scene"], "MainMod");
    EXPECT_FALSE(locked(list, 1));
    EXPECT_TRUE(locked(list, 2));

    auto chosen = run.dump("chosen");
    EXPECT_EQ(showing(chosen), "interstitial");
    EXPECT_EQ(chosen["gameInfo"]["gecisReklamGosteriliyor"], true);
    EXPECT_EQ(run.dump("play")["scene"], "PlayMod");

    auto popup = run.dump("popup");
    EXPECT_EQ(popup["scene"], "MainMod");
    EXPECT_TRUE(active(popup, "OyunaGecPopUp"));
    EXPECT_EQ(popup["gameInfo"]["OyunaGecPopUpAcik"], true);
    EXPECT_EQ(popup["gameInfo"]["videoIcinSecilenResimButon"], true);
    EXPECT_TRUE(active(popup, "OyunaGecPopUp/Panel/VideoIzleButon"));
    EXPECT_TRUE(showing(popup).is_null()) << "choosing a locked character shows no interstitial";

    auto watching = run.dump("watching");
    EXPECT_EQ(showing(watching), "rewarded");
    EXPECT_TRUE(active(watching, "OyunaGecPopUp/Panel/AzBekleButon"));

    auto unlocked = run.dump("unlocked");
    EXPECT_TRUE(active(unlocked, "OyunaGecPopUp/Panel/TutorialDevamEtButon"));
    EXPECT_FALSE(locked(unlocked, 2));
    EXPECT_EQ(unlocked["gameInfo"]["LastVideoIzlenenResimNo"], 2);
    EXPECT_EQ(unlocked["settings"]["DORK"], "2&");
    EXPECT_EQ(unlocked["gameInfo"]["odulDurum"], 1) << "the video's reward is owed as hints too";

    auto play2 = run.dump("play2");
    EXPECT_EQ(play2["scene"], "PlayMod") << "straight on, without the loading screen";
    EXPECT_EQ(play2["gameInfo"]["OyunaGecPopUpAcik"], false);

    auto again = run.dump("again");
    EXPECT_EQ(again["scene"], "LoadingScene");
    EXPECT_TRUE(showing(again).is_null()) << "no interstitial for the character just unlocked";

    // Restarts on the next days: 2 stays free, whatever the day's parity.
    struct Later {
        const char* now;
        std::vector<int> lockedOnes, freeOnes;
    };
    for (const Later& day :
         {Later{"2026-03-02T10:00:00", {1, 3}, {2, 4}}, Later{"2026-03-03T10:00:00", {4, 6}, {2, 3}}}) {
        auto later = runner.run("seconds 5.5\nclick SesTestiButon\nseconds 1\ndump list\n",
                                {"--now", day.now, "--network", "off"});
        ASSERT_EQ(later.exitCode, 0) << later.output << later.log;
        for (int n : day.lockedOnes) EXPECT_TRUE(locked(later.dump("list"), n)) << day.now << " " << n;
        for (int n : day.freeOnes) EXPECT_FALSE(locked(later.dump("list"), n)) << day.now << " " << n;
    }
}

TEST(AdPacingE2E, OddAndEvenDaysLockTheOtherHalfAndOfflineALockedCharacterDoesNothing) {
    struct Case {
        const char* now;
        int freeParity;
    };
    for (const Case& c : {Case{"2026-03-01T10:00:00", 1}, Case{"2026-03-02T10:00:00", 0}}) {
        e2e::AppRunner runner(std::string("parity_") + c.now);
        const int lockedOne = c.freeParity == 1 ? 2 : 1;
        auto run = runner.run("seconds 5.5\nclick SesTestiButon\nseconds 1\ndump list\nclick ResimButon" +
                                  std::to_string(lockedOne) + "\nseconds 1\ndump tapped\n",
                              {"--now", c.now, "--network", "off"});
        ASSERT_EQ(run.exitCode, 0) << run.output << run.log;
        auto list = run.dump("list");
        EXPECT_EQ(list["gameInfo"]["ReklamIzlenecekGun"], c.freeParity) << c.now;
        for (int n = 1; n <= 112; ++n) EXPECT_EQ(locked(list, n), n % 2 != c.freeParity) << c.now << " " << n;
        auto tapped = run.dump("tapped");
        EXPECT_EQ(tapped["scene"], "MainMod") << c.now;
        EXPECT_FALSE(active(tapped, "OyunaGecPopUp")) << c.now;
        EXPECT_EQ(tapped["gameInfo"]["OyunaGecPopUpAcik"], false) << c.now;
    }
}

TEST(AdPacingE2E, TheRewardOfAnUnlockVideoIsPaidAsHintsInTheColoringBook) {
    e2e::AppRunner runner("hint_reward");
    auto run = runner.run(kIntroWithAd +
                              "click SesTestiButon\nseconds 1\nclick ResimButon2\nframes 2\n"
                              "click VideoIzleButon\nseconds 3.2\nclick TestAdClose\nframes 2\ndump unlocked\n"
                              "back\nseconds 1\nclick BoyamaButon\nframes 2\ndump coloring\nseconds 3\ndump paid\n",
                          online());
    REQUIRE_ADS_REQUESTED(run);
    auto unlocked = run.dump("unlocked");
    EXPECT_EQ(unlocked["gameInfo"]["odulDurum"], 1);
    EXPECT_EQ(unlocked["gameInfo"]["OdulAdet"], 3) << "no reward trigger set another amount";
    auto coloring = run.dump("coloring");
    EXPECT_EQ(coloring["scene"], "Main");
    EXPECT_EQ(coloring["coloring"]["currency"]["hints"], 3) << "the starting hints; the poller tests every 51st frame";
    auto paid = run.dump("paid");
    EXPECT_EQ(paid["coloring"]["currency"]["hints"], 6);
    EXPECT_EQ(paid["gameInfo"]["odulDurum"], 0);
    EXPECT_EQ(paid["gameInfo"]["OdulAdet"], 0);
}

TEST(AdPacingE2E, AWholeInterstitialCycleIsLoggedInOrder) {
    e2e::AppRunner runner("interstitial_log");
    auto run = runner.run(
        kIntroWithAd + "click SesTestiButon\nseconds 1\nclick ResimButon1\nseconds 0.5\nclick TestAdClose\nseconds 1\n",
        online());
    REQUIRE_ADS_REQUESTED(run);
    const std::vector<std::string> cycle = {
        "Loading interstitial ad.",
        "Interstitial ad loaded with response : ",
        "Showing interstitial ad.",
        "Interstitial ad full screen content opened.",
        "Interstitial ad recorded an impression.",
        "Interstitial ad paid ",
        // Closed: the next one is loaded at once, then the close is logged.
        "Destroying interstitial ad.",
        "Loading interstitial ad.",
        "Interstitial ad full screen content closed.",
        "Interstitial ad loaded with response : ",
    };
    std::size_t at = 0;
    for (const std::string& line : cycle) {
        std::size_t found = run.log.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, in order: " << line << "\n" << run.log;
        at = found + line.size();
    }
}

}  // namespace
