// The ad pacing as a user meets it on the real scenes, with the test ad
// network: the intro's app-open ad, the interstitial on the way to a free
// character, the video lock of a character (popup, rewarded video, unlock
// that survives a restart, straight on to the play screen, no interstitial
// for it afterwards), which characters are locked on odd and even days, the
// hints an unlock video's reward is worth in the coloring book, the log of a whole
// interstitial cycle, the back key while a full-screen ad covers the app, an ad on
// screen outliving later requests, and the app-state listener on a return to the app.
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

// After the intro's ad, on to the character list, a locked character and its video.
const std::string kToTheUnlockVideo =
    kIntroWithAd + "click SesTestiButon\nseconds 1\nclick ResimButon2\nframes 2\nclick VideoIzleButon\n";

// The second online visit of the character list asks for a rating: the dimmed background closes it.
const std::string kCloseTheRating = "tap 20 20\nframes 2\n";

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
                              "back\nseconds 1\n" +
                              kCloseTheRating +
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
    auto run = runner.run(kToTheUnlockVideo +
                              "seconds 3.2\nclick TestAdClose\nframes 2\ndump unlocked\n"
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

TEST(AdPacingE2E, TheBackKeyGoesToAFullScreenAdNeverToTheScreenUnderIt) {
    // The launch's app-open ad: back closes it, and the home screen opens no exit popup.
    e2e::AppRunner launch("back_app_open");
    auto run = launch.run("seconds 1.5\ndump ad\nback\ndump back\nseconds 5\ndump home\n", online());
    REQUIRE_ADS_REQUESTED(run);
    EXPECT_EQ(showing(run.dump("ad")), "app open");
    for (const char* name : {"back", "home"}) {
        auto dump = run.dump(name);
        EXPECT_TRUE(showing(dump).is_null()) << name;
        EXPECT_EQ(dump["scene"], "YeniAcilisEkran") << name;
        EXPECT_EQ(dump["gameInfo"]["OyundanCikisPopUpAcikInternetli"], false) << name;
        EXPECT_EQ(dump["gameInfo"]["OyundanCikisPopUpAcikInternetsiz"], false) << name;
    }
    EXPECT_TRUE(run.logHas("app open ad full screen content closed."));

    // The unlock video: back while it plays leaves the list and the video; once its reward is
    // granted back closes it, and the character is unlocked.
    e2e::AppRunner unlock("back_unlock_video");
    auto video = unlock.run(kToTheUnlockVideo +
                                "frames 2\nback\nback\ndump watching\n"
                                "seconds 3.2\nback\nframes 2\ndump unlocked\n",
                            online());
    REQUIRE_ADS_REQUESTED(video);
    auto watching = video.dump("watching");
    EXPECT_EQ(watching["scene"], "MainMod");
    EXPECT_EQ(showing(watching), "rewarded");
    EXPECT_TRUE(active(watching, "OyunaGecPopUp/Panel/AzBekleButon"));
    auto unlocked = video.dump("unlocked");
    EXPECT_EQ(unlocked["scene"], "MainMod");
    EXPECT_TRUE(showing(unlocked).is_null());
    EXPECT_TRUE(active(unlocked, "OyunaGecPopUp/Panel/TutorialDevamEtButon"));
    EXPECT_FALSE(locked(unlocked, 2));
    EXPECT_EQ(unlocked["settings"]["DORK"], "2&");
    EXPECT_EQ(unlocked["gameInfo"]["OdulHakedildi"], false) << "the reward was taken by the unlock";
    EXPECT_LT(video.log.find("Rewarded ad granted a reward"),
              video.log.find("Rewarded ad full screen content closed."));
}

TEST(AdPacingE2E, AnAdOnScreenStaysUntilItsOwnCloseWhateverAsksForAnotherMeanwhile) {
    // From the second pick on, both the pick and the loading screen ask for an interstitial.
    e2e::AppRunner picks("second_pick");
    auto run = picks.run(kIntroWithAd +
                             "click SesTestiButon\nseconds 1\n"
                             "click ResimButon1\nseconds 0.5\nclick TestAdClose\nseconds 2.5\nback\nseconds 1\n" +
                             kCloseTheRating +
                             "click ResimButon3\nseconds 1\ndump second\nclick TestAdClose\nframes 2\ndump closed\n",
                         online());
    REQUIRE_ADS_REQUESTED(run);
    auto second = run.dump("second");
    EXPECT_EQ(showing(second), "interstitial");
    EXPECT_EQ(second["scene"], "PlayMod");
    EXPECT_TRUE(showing(run.dump("closed")).is_null());
    EXPECT_EQ(run.logCount("Interstitial ad full screen content closed."), 2);
    EXPECT_EQ(run.logCount("Showing interstitial ad."), 2);

    // A return to the app while the launch's app-open ad is on screen.
    e2e::AppRunner resume("resume_over_app_open");
    auto back = resume.run("seconds 1.5\npause\nresume\nseconds 0.5\ndump resumed\nclick TestAdClose\nframes 2\n",
                           online());
    REQUIRE_ADS_REQUESTED(back);
    EXPECT_EQ(showing(back.dump("resumed")), "app open");
    EXPECT_EQ(back.logCount("Showing app open ad."), 1);
    EXPECT_EQ(back.logCount("app open ad full screen content closed."), 1);
}

TEST(AdPacingE2E, AReturnToTheAppReachesTheAppStateListenerWhichShowsAnAvailableAppOpenAd) {
    // The intro's ad starts the listener; closing it loads the next app-open ad.
    e2e::AppRunner runner("app_state");
    auto run = runner.run(kIntroWithAd + "pause\ndump paused\nresume\ndump resumed\nseconds 1\ndump later\n", online());
    REQUIRE_ADS_REQUESTED(run);
    EXPECT_EQ(run.dump("home")["testAds"]["loaded"]["app open"], 1);
    EXPECT_TRUE(showing(run.dump("paused")).is_null());
    EXPECT_EQ(run.logCount("App State changed to : Background"), 1);
    EXPECT_EQ(run.logCount("App State changed to : Foreground"), 1);
    // Shown in the frame of the return, by the listener (the connectivity monitor's return rule waits 0.1 s).
    EXPECT_EQ(showing(run.dump("resumed")), "app open");
    EXPECT_EQ(showing(run.dump("later")), "app open");
    EXPECT_EQ(run.logCount("Showing app open ad."), 2) << "once by the intro, once on the return";
}

}  // namespace
