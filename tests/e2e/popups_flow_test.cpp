// The app's popups on the real scenes, as a player meets them: the rate-us
// ask paced across the character list and the coloring book and never again
// once rated; the exit popup chosen by the connection; the back key through
// every scene; the other-apps screen's list, and its footer clear of the banner.
#include <gtest/gtest.h>

#include <set>

#include "e2e/app_runner.h"
#include "e2e/coloring_script.h"
#include "e2e/dump_queries.h"

namespace {

// Whether the object at the path is in the dump and active; -1 when it is not there.
int activeAt(const nlohmann::json& dump, const std::string& path) {
    // Paths are compared whole, and the first match decides.
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return o["active"].get<bool>() ? 1 : 0;
    // A separate value for a missing object keeps a check for 0 honest: it passes only when the
    // popup exists and is inactive, and fails when the path is mistyped or the scene lacks it.
    return -1;
}

const std::string kRatePopup = "PuanlaManager/PuanlaPopUp";
const std::string kOffline = "OyundanCikisManager/OyundanCikisPopUp";
const std::string kOnline = "OyundanCikisManager/OyundanCikisPopUpInternetli";
// Free characters at 10:12 (the list starts at character 31).
const std::vector<std::string> kOnline12 = {"--now", "2026-03-31T10:12:00", "--network", "on"};
const std::vector<std::string> kOffline12 = {"--now", "2026-03-31T10:12:00", "--network", "off"};

// From the home screen into the character list and back home again.
const std::string kListAndBack = "click SesTestiButon\nframes 3\nback\nseconds 1\n";

}  // namespace

TEST(PopupsE2E, RateAskIsPacedAcrossBothModesAndStopsForGoodOnceRated) {
    e2e::AppRunner probe("rate_probe");
    auto cat = probe.run(e2e::kToCategory + e2e::kOpenCat + "dump game\n", kOnline12);
    ASSERT_EQ(cat.exitCode, 0) << cat.output;
    ASSERT_EQ(e2e::coloringOf(cat.dump("game"))["level"], "animals_cat");

    e2e::AppRunner runner("rate_rhythm");
    auto run = runner.run(
        "seconds 5.3\n"
        "click SesTestiButon\nframes 3\ndump list1\nback\nseconds 1\n"
        "click SesTestiButon\nframes 12\ndump list2\nscreenshot rate\n"
        "tap 20 20\nframes 2\ndump closed\nback\nseconds 1\n" +
            kListAndBack + kListAndBack + "click BoyamaButon\nframes 10\ntap 360 230\nframes 20\n" + e2e::kOpenCat +
            e2e::paintAll(cat.dump("game")) + "dump complete\nclick DoneButton\nframes 30\ndump done\n",
        kOnline12);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(run.logHas("\nE ")) << run.log;

    struct Visit {
        const char* dump;
        int shown;  // the rate popup's root
        int counter, period, stored;
    };
    for (Visit v : {Visit{"list1", 0, 1, 3, 1}, Visit{"list2", 1, 0, 4, 2}, Visit{"closed", 0, 0, 4, 2}}) {
        auto d = run.dump(v.dump);
        EXPECT_EQ(d["scene"], "MainMod") << v.dump;
        EXPECT_EQ(activeAt(d, kRatePopup), v.shown) << v.dump;
        EXPECT_EQ(d["gameInfo"]["PuanlaPopUpAcik"], v.shown == 1) << v.dump;
        EXPECT_EQ(d["gameInfo"]["ResimBitirmeAdedi"], v.counter) << v.dump;
        EXPECT_EQ(d["gameInfo"]["rateUsCounter"], v.period) << v.dump;
        EXPECT_EQ(d["settings"]["DRB"], v.stored) << v.dump;
    }
    // Two more list visits (counter 2 of period 4), then the finished picture is the third chance: the
    // coloring book's "rateus" popup shows.
    auto complete = run.dump("complete");
    ASSERT_EQ(e2e::coloringOf(complete)["progress"]["animals_cat"]["completed"], true);
    EXPECT_EQ(complete["gameInfo"]["ResimBitirmeAdedi"], 2);
    auto done = run.dump("done");
    EXPECT_EQ(e2e::coloringOf(done)["popups"], nlohmann::json::array({"rateus"}));
    EXPECT_EQ(done["gameInfo"]["ResimBitirmeAdedi"], 0);
    EXPECT_EQ(done["gameInfo"]["rateUsCounter"], 5);
    EXPECT_EQ(done["settings"]["DRB"], 3);

    // Rating from the home screen's button; from then on no start of the list counts or asks.
    auto rated = runner.run("seconds 5.3\nclick RateButton\nframes 2\n" + kListAndBack + kListAndBack +
                                "click SesTestiButon\nframes 12\ndump list\n",
                            kOnline12);
    ASSERT_EQ(rated.exitCode, 0) << rated.output;
    EXPECT_TRUE(rated.logHas("https://play.google.com/store/apps/details?id=com.singcolor.app")) << rated.log;
    auto list = rated.dump("list");
    EXPECT_EQ(list["settings"]["DRU"], 1);
    EXPECT_EQ(list["settings"]["DRB"], 3);
    EXPECT_EQ(list["gameInfo"]["ResimBitirmeAdedi"], 0);
    EXPECT_EQ(activeAt(list, kRatePopup), 0);

    auto later = runner.run("seconds 5.3\n" + kListAndBack + "click SesTestiButon\nframes 12\ndump list\n", kOnline12);
    ASSERT_EQ(later.exitCode, 0) << later.output;
    EXPECT_EQ(later.dump("list")["gameInfo"]["ResimBitirmeAdedi"], 0);
    EXPECT_EQ(later.dump("list")["settings"]["DRB"], 3);
    EXPECT_EQ(activeAt(later.dump("list"), kRatePopup), 0);
}

TEST(PopupsE2E, OfflineTheExitPopupOnlyAsksWhetherToQuit) {
    e2e::AppRunner runner("exit_offline");
    auto run = runner.run(
        "seconds 5.5\nback\nframes 2\ndump open\nscreenshot exit_offline\nback\nframes 2\n"
        "dump again\nclick " +
            kOffline + "/Panel/HayirButon\nframes 2\ndump closed\n",
        kOffline12);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto open = run.dump("open");
    EXPECT_EQ(activeAt(open, kOffline), 1);
    EXPECT_EQ(activeAt(open, kOnline), 0);
    EXPECT_EQ(open["gameInfo"]["OyundanCikisPopUpAcikInternetsiz"], true);
    // The home screen's key leaves an open exit popup alone.
    EXPECT_EQ(activeAt(run.dump("again"), kOffline), 1);
    EXPECT_EQ(activeAt(run.dump("closed"), kOffline), 0);
    EXPECT_EQ(run.dump("closed")["gameInfo"]["OyundanCikisPopUpAcikInternetsiz"], false);
}

TEST(PopupsE2E, OnlineTheExitPopupAdvertisesTheOtherAppAndLeadsToTheOtherApps) {
    e2e::AppRunner runner("exit_online");
    const std::string toPopup = "seconds 5.5\nback\nframes 2\n";
    auto run = runner.run(toPopup + "dump open\nscreenshot exit_online\n", kOnline12);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto open = run.dump("open");
    // Stops the test here if the app did not notice the connection, because the choice of popup
    // below depends on it.
    ASSERT_EQ(open["gameInfo"]["internetVar"], true) << "the connectivity monitor follows --network on";
    EXPECT_EQ(activeAt(open, kOnline), 1);
    EXPECT_EQ(activeAt(open, kOffline), 0);
    EXPECT_EQ(open["gameInfo"]["oncekiRasgeleCikisIndex"], 2);

    // A second launch repeats the way to the popup and then taps through it. The advert's tap has
    // to leave the popup open, as the next click is on a button inside the same panel.
    auto taps = runner.run(toPopup + "click " + kOnline + "/Panel/Reklam\nframes 2\n" + "click " + kOnline +
                               "/Panel/DigerUygulamalarButon\nframes 3\ndump others\n",
                           kOnline12);
    ASSERT_EQ(taps.exitCode, 0) << taps.output;
    EXPECT_TRUE(taps.logHas("market://details?id=com.singcolor.colorbook")) << taps.log;
    EXPECT_EQ(taps.dump("others")["scene"], "DigerUygulamalar");
}

TEST(PopupsE2E, TheBackKeyWalksBackThroughEveryScene) {
    e2e::AppRunner runner("back_walk");
    auto run = runner.run(
        "seconds 5.5\n"
        "click SesTestiButon\nframes 3\ndump list\n"
        "click ResimButon31\nseconds 1.8\nframes 2\ndump play\n"
        "back\nframes 3\ndump play_popup_closed\n"
        "back\nframes 3\ndump list_again\n"
        "back\nframes 3\ndump home\nseconds 1\n"
        "click BoyamaButon\nframes 10\ndump coloring\nback\nframes 3\ndump home_again\n"
        "back\nframes 2\ndump exit\n",
        kOffline12);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::pair<const char*, const char*> scenes[] = {{"list", "MainMod"},
                                                          {"play", "PlayMod"},
                                                          {"play_popup_closed", "PlayMod"},
                                                          {"list_again", "MainMod"},
                                                          {"home", "YeniAcilisEkran"},
                                                          {"coloring", "Main"},
                                                          {"home_again", "YeniAcilisEkran"},
                                                          {"exit", "YeniAcilisEkran"}};
    for (auto [dump, scene] : scenes) EXPECT_EQ(run.dump(dump)["scene"], scene) << dump;
    // Offline, the play screen opens its no-internet popup; the first back closes it, the second leaves.
    EXPECT_EQ(run.dump("play")["gameInfo"]["InternetYokPopUpAcik"], true);
    EXPECT_EQ(run.dump("play_popup_closed")["gameInfo"]["InternetYokPopUpAcik"], false);
    EXPECT_EQ(activeAt(run.dump("exit"), kOffline), 1);

    // The other-apps screen goes home on the back key, lowering the stored ask counter; off Android it stays.
    auto others = runner.run("frames 3\nback\nframes 3\ndump home\n", {"--scene", "DigerUygulamalar"});
    ASSERT_EQ(others.exitCode, 0) << others.output;
    EXPECT_EQ(others.dump("home")["scene"], "YeniAcilisEkran");
    EXPECT_EQ(others.dump("home")["settings"]["DRB"], -1);
    auto desktop = runner.run("frames 3\nback\nframes 3\ndump still\n",
                              {"--scene", "DigerUygulamalar", "--platform", "WindowsPlayer"});
    ASSERT_EQ(desktop.exitCode, 0) << desktop.output;
    EXPECT_EQ(desktop.dump("still")["scene"], "DigerUygulamalar");
}

TEST(PopupsE2E, OtherAppsListTheMakersAppsButThisOneInRandomOrder) {
    e2e::AppRunner runner("other_apps");
    // The trailing slash matters: the names are cut off right behind it, and a further slash after
    // it marks a deeper object.
    const std::string content = "Canvas/Body/ListArea/Viewport/UygulamalarContent/";
    std::set<std::vector<std::string>> orders;
    // Each seed is fixed, so the shuffles repeat from run to run, and eight of them are enough to
    // meet both orders.
    for (int seed = 1; seed <= 8; ++seed) {
        auto run = runner.run("frames 3\ndump apps\n" + std::string(seed == 1 ? "screenshot apps\n" : ""),
                              {"--scene", "DigerUygulamalar", "--seed", std::to_string(seed)});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::vector<std::string> order;
        // Kept in a variable because the loop holds references into it.
        const auto apps = run.dump("apps");
        for (const auto& o : apps["objects"]) {
            std::string path = o["path"];
            // Takes only direct children of the content object, in dump order. UygulamaButon0
            // counts, while an object beneath it, such as UygulamaButon0/Text, has another slash
            // and is skipped.
            if (path.rfind(content, 0) == 0 && path.find('/', content.size()) == std::string::npos)
                order.push_back(path.substr(content.size()));
        }
        // Compared as sets because the order changes with the seed; the missing UygulamaButon1 is
        // this app's own entry.
        EXPECT_EQ(std::set<std::string>(order.begin(), order.end()),
                  (std::set<std::string>{"UygulamaButon0", "UygulamaButon2"}))
            << "seed " << seed;
        orders.insert(order);
    }
    // Two entries can stand in only two orders, so 2 distinct vectors means that both turned up.
    EXPECT_EQ(orders.size(), 2u) << "the developer page comes first in some runs and last in others";
}

TEST(PopupsE2E, OtherAppsFooterSitsAboveTheBannerAndTheListEndsAtTheFooter) {
    // On the design shape and on taller phones (where the list is fitted to the screen).
    struct Case {
        const char* size;
        float width, height;
    } cases[] = {{"1080x1920", 1080, 1920}, {"1080x2400", 1080, 2400}, {"720x1600", 720, 1600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        e2e::AppRunner runner(std::string("other_apps_footer_") + c.size);
        // A filling network: the intro's app-open ad is closed, the banner comes with the ads.
        auto run = runner.run("seconds 5.5\nclick TestAdClose\nframes 3\nback\nframes 2\nclick " + kOnline +
                                  "/Panel/DigerUygulamalarButon\nseconds 3\ndump others\n",
                              {"--ads", "fill", "--ad-latency", "0.5", "--size", c.size});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto others = run.dump("others");
        ASSERT_EQ(others["scene"], "DigerUygulamalar");
        ASSERT_EQ(others["testAds"]["banner"], "visible");
        auto rect = [&](const std::string& path) {
            for (const auto& o : others["objects"])
                if (o["path"] == path && o.contains("screenRect")) return o["screenRect"];
            ADD_FAILURE() << "no screen rectangle for " << path;
            return nlohmann::json::array({0, 0, 0, 0});
        };
        const auto footer = rect("Canvas/BottomBar"), banner = rect("TestAds/TestAdBanner");
        const auto list = rect("Canvas/Body/ListArea/Viewport");
        const float footerTop = footer[1], footerBottom = float(footer[1]) + float(footer[3]);
        EXPECT_LE(footerBottom, float(banner[1])) << "the banner covers none of the footer";
        // The tallest adaptive banner is 169 canvas units; the footer keeps clear of all of it.
        EXPECT_LE(footerBottom, c.height - 169 * c.width / 1080);
        EXPECT_NEAR(float(list[1]) + float(list[3]), footerTop, 1) << "the list ends where the footer starts";
        EXPECT_EQ(e2e::textOf(others, "Canvas/BottomBar/DeveloperName"), "More fun from the makers of Sing & Color");
    }
}
