// The connectivity monitor in the real app, with the test ad network filling
// its loads or not: when it first samples and checks, what its first request
// of all ads leaves out during the intro, the app-open ad after a return to
// the app, and the play screen losing and regaining its connection (the
// no-internet popup, the banner and its stand-in text).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/app_runner.h"
#include "e2e/dump_queries.h"

namespace {

constexpr const char* kOfflineText = "** Bopz All Mods * Bopz Sing and Dance **\n____Orvel Games____";

using e2e::active;
using e2e::object;
using e2e::textOf;

class ConnectivityE2E : public ::testing::TestWithParam<const char*> {
protected:
    bool fill() const { return std::string(GetParam()) == "fill"; }
    std::vector<std::string> options(const char* network) const {
        return {"--now", "2026-03-31T10:12:00", "--network", network, "--ads", GetParam()};
    }
};

TEST_P(ConnectivityE2E, FirstSampleAtTheFourthFrameAndFirstFullCheckAtThe51st) {
    e2e::AppRunner runner(std::string("net_timing_") + GetParam());
    // Started offline, the launch resume's full check finds no connection and leaves the
    // counter alone; the connection comes at the 3rd frame, before the first sample.
    const std::string connectAtThird = "frames 2\nnetwork on\n";
    auto early = runner.run(connectAtThird + "frames 1\ndump f3\nframes 1\ndump f4\nframes 46\ndump f50\n",
                            options("off"));
    ASSERT_EQ(early.exitCode, 0) << early.output;
    EXPECT_EQ(early.dump("f3")["gameInfo"]["internetVar"], false);
    EXPECT_EQ(early.dump("f4")["gameInfo"]["internetVar"], true);
    EXPECT_FALSE(early.logHas("Banner view call"));
    EXPECT_FALSE(early.logHas("Loading interstitial ad."));

    auto check = runner.run(connectAtThird + "frames 49\ndump f51\nseconds 1\ndump later\n", options("off"));
    ASSERT_EQ(check.exitCode, 0) << check.output;
    // The connection was known from the samples: only the missing formats
    // load (no app-open ad), and the never-created banner is renewed, intro or not.
    EXPECT_EQ(check.dump("f51")["gameInfo"]["uygulamaIlkAcilis"], true);
    EXPECT_TRUE(check.logHas("Banner view call"));
    EXPECT_TRUE(check.logHas("Loading interstitial ad."));
    EXPECT_TRUE(check.logHas("Loading rewarded ad."));
    EXPECT_FALSE(check.logHas("Loading app open ad."));
    EXPECT_EQ(check.dump("f51")["gameInfo"]["bannerView"], true);
    const auto later = check.dump("later")["testAds"];
    EXPECT_EQ(later["loaded"]["interstitial"], fill() ? 1 : 0);
    EXPECT_EQ(later["banner"] == "visible", fill());
}

TEST_P(ConnectivityE2E, ARequestOfAllAdsDuringTheIntroCreatesNoBanner) {
    e2e::AppRunner runner(std::string("net_intro_") + GetParam());
    // The pause runs a full check before any sample: the connection is new.
    auto run = runner.run("frames 2\npause\nseconds 1\ndump paused\n", options("on"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.logHas("Loading app open ad."));
    EXPECT_TRUE(run.logHas("Loading interstitial ad."));
    EXPECT_FALSE(run.logHas("Creating banner view."));
    const auto paused = run.dump("paused");
    EXPECT_EQ(paused["gameInfo"]["internetVar"], true);
    EXPECT_EQ(paused["gameInfo"]["bannerView"], false);
    EXPECT_EQ(paused["testAds"]["banner"], "none");
}

TEST_P(ConnectivityE2E, AReturnToTheAppOffersAnAppOpenAdWhichIsShownOnceOneIsLoaded) {
    e2e::AppRunner runner(std::string("net_resume_") + GetParam());
    // With fill the intro's app-open ad is still on screen at the first return; the user closes it after.
    auto run = runner.run(std::string("seconds 6\npause\ndump paused\nresume\nframes 3\ndump first\n") +
                              (fill() ? "click TestAdClose\n" : "") +
                              "seconds 1\npause\nresume\nframes 3\ndump second\n",
                          options("on"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto paused = run.dump("paused")["gameInfo"];
    EXPECT_EQ(paused["FullAdClicked"], 0);
    EXPECT_EQ(paused["AppBackground"], 1);
    // No ad to show at the first return: the banner is made again and an app-open ad is
    // loaded, unless the one that cannot show is on screen (it is left alone then).
    const auto first = run.dump("first");
    EXPECT_EQ(first["gameInfo"]["AppBackground"], 0) << "the show request clears the markers";
    if (fill()) EXPECT_EQ(first["testAds"]["showing"], "app open");
    else EXPECT_TRUE(first["testAds"]["showing"].is_null());
    EXPECT_EQ(run.logCount("app open ReklamManager.ShowAd_AppOpen.ifnull.LoadAd_AppOpen"), fill() ? 1 : 2);
    // Made at the first full check, at the first return, and (fill) when the app-open ad closes or (no fill) at
    // the second return.
    EXPECT_EQ(run.logCount("Creating banner view."), 3);
    // The second return finds the ad loaded after that close and shows it.
    const auto second = run.dump("second")["testAds"];
    if (fill()) EXPECT_EQ(second["showing"], "app open");
    else EXPECT_TRUE(second["showing"].is_null());
}

TEST_P(ConnectivityE2E, ThePlayScreenLosesTheBannerAndShowsThePopupOfflineAndGetsThemBackOnline) {
    e2e::AppRunner runner(std::string("net_play_") + GetParam());
    // With a filling network the intro shows the app-open ad the launch requested, and the
    // way to the play screen an interstitial: both are closed.
    const std::string closeAd = fill() ? "click TestAdClose\nframes 3\n" : "";
    auto run = runner.run("seconds 5.3\n" + closeAd +
                              "click SesTestiButon\nframes 3\nclick ResimButon31\nseconds 2.5\n" + closeAd +
                              "dump online\n"
                              "network off\nseconds 13\ndump offline\n"
                              "back\ndump closed\nframes 11\ndump reopened\n"
                              "network on\nseconds 16\ndump back_online\n",
                          options("on"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string popup = "InternetManager/InternetPopUp/Panel";
    const std::string label = "Canvas/BottomBar/DeveloperName";

    const auto online = run.dump("online");
    ASSERT_EQ(online["scene"], "PlayMod");
    // A filled banner shows online. (With no fill the banner's object comes and goes with
    // the refresh timeline, which also runs offline; only a shown banner is worth checking.)
    if (fill()) {
        EXPECT_EQ(online["testAds"]["banner"], "visible");
    }
    EXPECT_EQ(textOf(online, label), "");
    EXPECT_FALSE(active(online, popup));

    const auto offline = run.dump("offline");
    EXPECT_EQ(offline["gameInfo"]["internetVar"], false);
    EXPECT_EQ(offline["gameInfo"]["InternetYokPopUpAcik"], true);
    EXPECT_TRUE(active(offline, popup));
    if (fill()) {
        EXPECT_EQ(offline["gameInfo"]["bannerView"], false);
        EXPECT_EQ(offline["testAds"]["banner"], "none");
    }
    EXPECT_NE(offline["testAds"]["banner"], "visible");
    EXPECT_EQ(textOf(offline, label), kOfflineText);

    // The back key closes the popup and stays on the play screen; offline, the next sample opens it again.
    const auto closed = run.dump("closed");
    EXPECT_EQ(closed["scene"], "PlayMod");
    EXPECT_EQ(closed["gameInfo"]["InternetYokPopUpAcik"], false);
    EXPECT_FALSE(active(closed, popup));
    EXPECT_EQ(run.dump("reopened")["gameInfo"]["InternetYokPopUpAcik"], true);

    // Offline, full checks come 301 frames apart: within 16 s one sees the connection.
    const auto back = run.dump("back_online");
    EXPECT_EQ(back["gameInfo"]["internetVar"], true);
    EXPECT_EQ(back["gameInfo"]["InternetYokPopUpAcik"], false);
    EXPECT_FALSE(active(back, popup));
    EXPECT_EQ(back["gameInfo"]["bannerView"], true);
    EXPECT_EQ(back["testAds"]["banner"] == "visible", fill());
    EXPECT_EQ(textOf(back, label), "");
}

INSTANTIATE_TEST_SUITE_P(AdModes, ConnectivityE2E, ::testing::Values("fill", "nofill"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
