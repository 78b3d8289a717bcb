// The sound test as a new user walks through it, on the real scenes: the
// intro, the home screen, the rotated character list, the loading screen,
// the play screen with its arrows, back to the list, and the settings popup
// whose switches persist across a restart.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/app_runner.h"
#include "e2e/dump_queries.h"

namespace {

using e2e::active;
using e2e::object;
using e2e::textOf;

// Names of the list's buttons in display order.
std::vector<std::string> listOrder(const nlohmann::json& dump) {
    const std::string prefix = "Canvas/ListArea/Viewport/ResimlerScrollContent/";
    std::vector<std::string> names;
    for (auto& o : dump["objects"]) {
        std::string p = o["path"];
        if (p.rfind(prefix, 0) == 0 && p.find('/', prefix.size()) == std::string::npos)
            names.push_back(p.substr(prefix.size()));
    }
    return names;
}

std::string characterName(int number) {
    std::ifstream in(std::string(SC_RESOURCES_DIR) + "/Data/KarakterBilgileri.json");
    auto table = nlohmann::json::parse(in);
    return table["characters"][number - 1]["KarakterAdi"];
}

int playingSources(const nlohmann::json& dump, const std::string& path) {
    auto* o = object(dump, path);
    int n = 0;
    if (o && o->contains("audioSources"))
        for (auto& s : (*o)["audioSources"]) n += s["playing"].get<bool>();
    return n;
}

const std::vector<std::string> kAt12 = {"--now", "2026-03-31T10:12:00", "--network", "off"};
// Offline, the play screen's no-internet popup opens and takes the taps and the
// back key; walks that use the play screen run connected, with an ad network
// that fills nothing so that no ad covers the screen either.
const std::vector<std::string> kAt12Connected = {"--now", "2026-03-31T10:12:00", "--network", "on", "--ads", "nofill"};

}  // namespace

TEST(SoundTestFlowE2E, IntroHomeListLoadingAndPlayScreen) {
    e2e::AppRunner runner("flow");
    auto run = runner.run(
        "frames 2\ndump intro\n"
        "seconds 4.5\ndump intro_late\n"
        "seconds 0.8\ndump home\nscreenshot home\n"
        "click SesTestiButon\nframes 3\ndump list\nscreenshot list\n"
        "click ResimButon31\ndump chosen\n"
        "seconds 1.3\ndump loading\n"
        "seconds 0.4\nframes 2\ndump play\nscreenshot play\n",
        kAt12);
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;

    // The first intro waits for an app-open ad for the 5 s its bar takes to fill.
    EXPECT_EQ(run.dump("intro")["scene"], "YeniAcilisEkran");
    EXPECT_TRUE(active(run.dump("intro"), "Canvas/IntroOverlay"));
    EXPECT_TRUE(active(run.dump("intro_late"), "Canvas/IntroOverlay"));
    auto home = run.dump("home");
    EXPECT_FALSE(active(home, "Canvas/IntroOverlay"));
    EXPECT_EQ(home["gameInfo"]["uygulamaIlkAcilis"], false);
    EXPECT_EQ(home["gameInfo"]["ilkAcilisReklamiGosterildi"], false);

    // Minute 12: the list starts at character 31 and ends with character 30.
    auto list = run.dump("list");
    EXPECT_EQ(list["scene"], "MainMod");
    auto order = listOrder(list);
    ASSERT_EQ(order.size(), 112u);
    EXPECT_EQ(order.front(), "ResimButon31");
    EXPECT_EQ(order.back(), "ResimButon30");
    EXPECT_EQ(order[81], "ResimButon112");
    EXPECT_EQ(order[82], "ResimButon1");

    // Choosing the first button of the list.
    auto chosen = run.dump("chosen");
    EXPECT_EQ(chosen["scene"], "LoadingScene");
    EXPECT_EQ(chosen["gameInfo"]["SecilenResimNo"], 31);
    EXPECT_EQ(chosen["gameInfo"]["SiblingIndex"], 1);

    // The loading screen takes 1.5 s at 20 frames a second, and counts an interstitial opportunity.
    EXPECT_EQ(run.dump("loading")["scene"], "LoadingScene");
    EXPECT_EQ(run.dump("loading")["gameInfo"]["GecisReklamGosterimAdedi"], 1);
    auto play = run.dump("play");
    EXPECT_EQ(play["scene"], "PlayMod");
    EXPECT_EQ(textOf(play, "Canvas/TopBar/KarakterAdi"), characterName(31));
    EXPECT_EQ(textOf(play, "Canvas/CopyrightText"), characterName(31) + " Mod - Bopz Mod Test 1/112");
    EXPECT_EQ(textOf(play, "Canvas/BottomBar/DeveloperName"),
              "** Bopz All Mods * Bopz Sing and Dance **\n____Orvel Games____")
        << "offline, the banner's place shows the fixed text";
    // Long sound is on after a fresh install: its "on" picture shows.
    EXPECT_TRUE(active(play, "Canvas/TopBar/LongSoundOn"));
    EXPECT_FALSE(active(play, "Canvas/TopBar/LongSoundOf"));
    // The character dances (one pose shown) and its music plays.
    int poses = 0;
    for (int i = 1; i <= 4; ++i) poses += active(play, "Canvas/Stage/Dancer/Image" + std::to_string(i));
    EXPECT_EQ(poses, 1);
    EXPECT_EQ(playingSources(play, "Music"), 1);
}

TEST(SoundTestFlowE2E, ArrowsSingOncePerTapWithLongSoundOffAndRepeatWhileHeldWithItOn) {
    e2e::AppRunner runner("arrows");
    // Long sound is on after a fresh install: a held arrow keeps its clip going.
    auto on = runner.run(
        "seconds 5.3\nclick SesTestiButon\nframes 3\nclick ResimButon31\nseconds 2\n"
        "dump before\n"
        "down 0 415 1530\nframes 2\ndump held\nseconds 4.2\ndump held_past_clip\n"
        "up 0 415 1530\nframes 1\ndump released\nseconds 4.2\ndump after\n",
        kAt12Connected);
    ASSERT_EQ(on.exitCode, 0) << on.output << on.log;
    EXPECT_EQ(playingSources(on.dump("before"), "Canvas/OklarPanel"), 0);
    EXPECT_EQ(playingSources(on.dump("held"), "Canvas/OklarPanel"), 1);
    EXPECT_TRUE(active(on.dump("held"), "Canvas/OklarPanel/Ok2/Active"));
    EXPECT_TRUE(active(on.dump("held"), "Canvas/Stage/Sing2"));
    EXPECT_EQ(playingSources(on.dump("held_past_clip"), "Canvas/OklarPanel"), 1) << "the 4 s clip started again";
    EXPECT_EQ(playingSources(on.dump("released"), "Canvas/OklarPanel"), 1) << "a release lets the clip finish";
    EXPECT_FALSE(active(on.dump("released"), "Canvas/OklarPanel/Ok2/Active"));
    EXPECT_EQ(playingSources(on.dump("after"), "Canvas/OklarPanel"), 0);

    // Switching long sound off on the play screen: a held arrow plays its clip once.
    auto off = runner.run(
        "seconds 5.3\nclick SesTestiButon\nframes 3\nclick ResimButon31\nseconds 2\n"
        "click LongSoundOn\nframes 2\ndump switched\n"
        "down 0 415 1530\nframes 2\ndump held\nseconds 4.3\ndump held_past_clip\nup 0 415 1530\nframes 1\n",
        kAt12Connected);
    ASSERT_EQ(off.exitCode, 0) << off.output << off.log;
    auto switched = off.dump("switched");
    EXPECT_EQ(switched["settings"]["DLS"], 1);
    EXPECT_TRUE(active(switched, "Canvas/TopBar/LongSoundOf"));
    EXPECT_EQ(playingSources(off.dump("held"), "Canvas/OklarPanel"), 1);
    EXPECT_EQ(playingSources(off.dump("held_past_clip"), "Canvas/OklarPanel"), 0);
}

TEST(SoundTestFlowE2E, BackReturnsToTheListAtItsScrollPositionAndSettingsPersist) {
    e2e::AppRunner runner("back");
    auto first = runner.run(
        "seconds 5.3\nclick SesTestiButon\nframes 3\n"
        // Drag the list up by 700 and hold still before letting go, so it does not glide on.
        "down 0 540 1400\nmove 0 540 1200\nmove 0 540 900\nmove 0 540 700\nframes 10\nup 0 540 700\nseconds 1\n"
        "dump scrolled\nclick ResimButon41\nseconds 2\ndump play\nback\nframes 3\ndump back\n"
        // The second online visit of the list asks for a rating: the dimmed background closes it.
        "tap 20 20\nframes 2\n"
        "click SettingsButton\nframes 2\ndump settings\nscreenshot settings\n"
        "click MusicOn\nframes 2\ndump music_off\n",
        kAt12Connected);
    ASSERT_EQ(first.exitCode, 0) << first.output << first.log;
    const std::string content = "Canvas/ListArea/Viewport/ResimlerScrollContent";
    auto scrolled = first.dump("scrolled");
    double y = (*object(scrolled, content))["position"][1];
    // The list follows the pointer once the drag has begun (after the first 200 px step).
    EXPECT_NEAR(y, 500, 40) << "the drag moved the list";
    EXPECT_EQ(first.dump("play")["scene"], "PlayMod");
    auto back = first.dump("back");
    EXPECT_EQ(back["scene"], "MainMod");
    EXPECT_NEAR((*object(back, content))["position"][1].get<double>(), y, 1.0);
    EXPECT_EQ((*object(back, content))["position"][0], -540);

    auto settings = first.dump("settings");
    EXPECT_TRUE(active(settings, "SettingsPopUp"));
    EXPECT_EQ(settings["gameInfo"]["SettingsPopUpAcik"], true);
    EXPECT_TRUE(active(settings, "SettingsPopUp/Panel/MusicRow/MusicOn"));
    auto musicOff = first.dump("music_off");
    EXPECT_EQ(musicOff["settings"]["DMS"], 2);
    EXPECT_TRUE(active(musicOff, "SettingsPopUp/Panel/MusicRow/MusicOf"));
    EXPECT_FALSE(active(musicOff, "SettingsPopUp/Panel/MusicRow/MusicOn"));
    EXPECT_EQ(playingSources(musicOff, "Music"), 0);

    // A restart keeps the switch, and the list shows it.
    auto second = runner.run("seconds 5.3\nclick SesTestiButon\nframes 3\ndump list\n", kAt12Connected);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    auto list = second.dump("list");
    EXPECT_EQ(list["settings"]["DMS"], 2);
    EXPECT_EQ(list["gameInfo"]["MusicOpenCloseBilgisi"], 2);
    EXPECT_TRUE(active(list, "SettingsPopUp") == false);
}
