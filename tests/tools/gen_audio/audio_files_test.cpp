// Every generated sound file: present where the character table needs it, on the shared
// grid, and clean (no clipping, no silence, no DC, silent edges so loops do not click).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "tools/audio_test_support.h"

namespace {

using namespace audio_test;
namespace fs = std::filesystem;

// Every sound file the generator wrote, as resource names below 0_Sounds ("Music/3").
std::vector<std::string> allSoundFiles() {
    std::vector<std::string> names;
    for (const char* folder : {"KarakterSesleri", "Music"}) {
        fs::path dir = fs::path(SC_CONTENT_DIR) / "0_Sounds" / folder;
        if (!fs::is_directory(dir)) continue;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".ogg") names.push_back(std::string(folder) + "/" + e.path().stem().string());
    }
    return names;
}

TEST(AudioFiles, EveryClipAndTrackTheTableNamesExists) {
    TableNumbers table = readTableNumbers();
    ASSERT_EQ(table.soundStarts.size(), 112u);
    std::set<int> clips, tracks;
    for (int n = 1; n <= 12; ++n) clips.insert(n);  // the sets 1-4, 5-8, 9-12 a character without sets falls back to
    for (const auto& starts : table.soundStarts)
        for (int s : starts)
            for (int k = 0; k < 4; ++k) clips.insert(s + k);
    for (const auto& list : table.music) tracks.insert(list.begin(), list.end());
    for (int t = 1; t <= 32; ++t) tracks.insert(t);

    for (int c : clips) {
        std::string error;
        auto sound = loadSound(clipPath(c), error);
        ASSERT_TRUE(sound) << error;
        EXPECT_TRUE(sound->fileRate == kSampleRate || sound->fileRate == kSampleRate / 2)
            << "clip " << c << " at " << sound->fileRate;
    }
    std::vector<std::string> music{"Music1"};
    for (int t : tracks) music.push_back(std::to_string(t));
    for (const auto& name : music) {
        std::string error;
        auto sound = loadSound(musicPath(name), error);
        ASSERT_TRUE(sound) << error;
        // Tracks are stored at half the rate; the mixer plays them at the full one.
        EXPECT_EQ(sound->fileRate, kSampleRate / 2) << "track " << name;
    }
}

TEST(AudioFiles, ClipsAreOneLoopAndTracksWholeLoops) {
    auto names = allSoundFiles();
    ASSERT_GT(names.size(), 300u);
    for (const auto& name : names) {
        std::string error;
        auto sound = loadSound(soundPath(name), error);
        ASSERT_TRUE(sound) << error;
        if (name.rfind("Music/", 0) == 0) {
            EXPECT_GT(sound->frames(), 0u) << name;
            EXPECT_EQ(sound->frames() % kLoopSamples, 0u) << name << " is not a whole number of two-bar loops";
        } else {
            EXPECT_EQ(sound->frames(), static_cast<size_t>(kLoopSamples)) << name << " is not one two-bar loop";
            EXPECT_EQ(sound->channels.size(), 1u) << name;
        }
    }
}

TEST(AudioFiles, EveryFileIsCleanAndSoundsInEveryBeat) {
    const double fullScale = 32767.0 / 32768.0;
    for (const auto& name : allSoundFiles()) {
        std::string error;
        auto sound = loadSound(soundPath(name), error);
        ASSERT_TRUE(sound) << error;
        for (const auto& ch : sound->channels) {
            ASSERT_FALSE(ch.empty()) << name;
            EXPECT_LT(peak(ch), 0.9 * fullScale) << name << " is too close to clipping";
            EXPECT_GT(rms(ch), 0.03) << name << " is too quiet";
            EXPECT_LT(std::abs(mean(ch)), 1e-3) << name << " has a DC offset";
            // A press is heard at once: the loop has sound in its first tenth of a second...
            EXPECT_GT(rms(ch, 0, kSampleRate / 10), 0.004) << name << " starts late";
            // ...yet starts and ends near silence, so restarting it cannot click: the synthesised
            // edges are silent, and the codec's noise leaves a step under -34 dBFS at the seam,
            // masked by the loop's downbeat.
            EXPECT_LT(std::abs(ch.front()), kEdgeLevel) << name;
            EXPECT_LT(std::abs(ch.back()), kEdgeLevel) << name;
            for (size_t beat = 0; beat < ch.size() / kBeatSamples; ++beat) {
                double level = rms(ch, beat * kBeatSamples, (beat + 1) * kBeatSamples);
                EXPECT_GT(level, 0.005) << name << " goes silent in beat " << beat + 1;
            }
        }
    }
}

TEST(AudioFiles, EveryPitchedClipIsInTheSharedKey) {
    // Clips 1, 5, 9, ... are beats; all others are bass, melody or voice.
    for (const auto& name : allSoundFiles()) {
        if (name.rfind("KarakterSesleri/", 0) != 0) continue;
        int clip = std::stoi(name.substr(16));
        if ((clip - 1) % 4 == 0) continue;
        std::string error;
        auto sound = loadSound(soundPath(name), error);
        ASSERT_TRUE(sound) << error;
        // Slides and scoops into notes pass briefly between scale notes; the rest is in key.
        EXPECT_GT(shareInCMajor(sound->channels[0]), 0.8) << name;
    }
}

}  // namespace
