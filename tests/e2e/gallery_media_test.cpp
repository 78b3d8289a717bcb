// The media section of the widget gallery, run headless: the dancer moves
// under its animator, the particle effect shows, and the sound button plays
// its clip for exactly the clip's length on the engine clock.
#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <cstdlib>

#include "e2e/app_runner.h"

namespace {

const char* kDancer = "Gallery/Media/DanceFloor/Dancer";
const char* kButton = "Gallery/Media/SoundButton";
const char* kSparks = "Gallery/Media/Sparks";
const char* kClip = "0_Sounds/KarakterSesleri/1";

const nlohmann::json& object(const nlohmann::json& dump, const std::string& path) {
    static const nlohmann::json none;
    for (auto& o : dump["objects"])
        if (o["path"] == path) return o;
    ADD_FAILURE() << "no object " << path;
    return none;
}

bool playing(const nlohmann::json& dump) { return object(dump, kButton)["audioSources"][0]["playing"].get<bool>(); }

// Seconds of an Ogg Vorbis file, as its decoder reports them.
double oggSeconds(const std::string& file) {
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) return 0;
    double seconds = ov_time_total(&ogg, -1);
    ov_clear(&ogg);
    return seconds;
}

// Summed colour difference of two screenshots over a screen rectangle.
long difference(const platform::Image& a, const platform::Image& b, int x0, int y0, int w, int h) {
    long sum = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            for (int c = 0; c < 3; ++c) sum += std::abs(int(a.pixel(x, y)[c]) - int(b.pixel(x, y)[c]));
    return sum;
}

}  // namespace

TEST(GalleryMediaE2E, DancerMovesSparksFlyAndTheSoundButtonPlaysForTheClipLength) {
    double length = oggSeconds(std::string(SC_CONTENT_DIR) + "/" + kClip + ".ogg");
    ASSERT_GT(length, 0.5) << "the generated voice clip is missing";

    e2e::AppRunner runner("gallery_media");
    std::string script =
        "frames 5\ndump early\nscreenshot early\nframes 12\ndump later\nscreenshot later\n"
        "click " +
        std::string(kButton) + "\ndump tapped\n" + "seconds " + std::to_string(length - 0.25) + "\ndump singing\n" +
        "seconds 0.5\ndump done\n";
    auto run = runner.run(script, {"--scene", "Gallery", "--size", "1080x1920"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.logHas("audio: ")) << run.log;
    EXPECT_EQ(run.log.find("\nE "), std::string::npos) << run.log;
    EXPECT_NE(run.log.rfind("E ", 0), 0u) << run.log;

    // The dance: its clip runs and the dancer's pose changes from frame to frame.
    auto early = run.dump("early"), later = run.dump("later");
    const auto& a = object(early, kDancer)["animator"];
    const auto& b = object(later, kDancer)["animator"];
    EXPECT_EQ(a["clip"], "dance");
    EXPECT_EQ(a["controller"], "Animations/GalleryDance");
    EXPECT_TRUE(b["playing"].get<bool>());
    // 13 frames of 1/60 s apart: the screenshot line draws one more frame.
    EXPECT_NEAR(b["time"].get<double>() - a["time"].get<double>(), 13.0 / 60, 1e-3);
    EXPECT_NE(a["pose"]["anchoredPosition"], b["pose"]["anchoredPosition"]);
    EXPECT_NE(a["pose"]["rotation"], b["pose"]["rotation"]);
    EXPECT_GT(object(later, kSparks)["particles"]["count"].get<int>(), 0);

    // On screen: the dancer's floor (bottom left) and the sparks change; the
    // label beside them does not.
    auto shotA = run.screenshot("early"), shotB = run.screenshot("later");
    ASSERT_EQ(shotA.width, 1080);
    ASSERT_EQ(shotB.height, 1920);
    EXPECT_GT(difference(shotA, shotB, 215, 1790, 170, 124), 20000) << "the dancer moves";
    EXPECT_GT(difference(shotA, shotB, 480, 1700, 160, 210), 20000) << "the sparks move";
    EXPECT_EQ(difference(shotA, shotB, 40, 1820, 150, 46), 0) << "the Media label stays";

    // The sound: silent until the tap, playing until its clip ends, then over.
    EXPECT_FALSE(playing(later));
    auto tapped = run.dump("tapped");
    EXPECT_TRUE(playing(tapped));
    EXPECT_EQ(object(tapped, kButton)["audioSources"][0]["clip"], kClip);
    EXPECT_TRUE(playing(run.dump("singing")));
    EXPECT_FALSE(playing(run.dump("done")));
}
