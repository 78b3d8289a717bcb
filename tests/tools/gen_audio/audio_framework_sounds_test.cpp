// The coloring book's sounds (0_Sounds/Framework): present, of a sensible length, clean
// (no clipping, no silence, no DC, silent edges) and in the shared key.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/audio_test_support.h"

namespace {

using namespace audio_test;

// Loads the five framework sounds and measures them against a table of channel counts, length
// limits and whether the key can be judged. The first test applies the same level, edge and key
// checks to each row; the second looks at the music alone, for whole loops and sound in each beat.
// Loading and measuring come from the shared audio_test helpers.
struct Expected {
    const char* id;
    size_t channels;
    double minSeconds, maxSeconds;
    bool pitched;  // long enough to tell its key
};

const Expected kSounds[] = {
    {"region-colored", 1, 0.2, 0.8, true}, {"level-completed", 1, 1.5, 3.5, true}, {"hint-used", 1, 0.5, 1.5, true},
    {"button-click", 1, 0.05, 0.2, false}, {"music", 2, 8.0, 32.0, true},
};

TEST(FrameworkSounds, EverySoundIsThereCleanAndInKey) {
    const double fullScale = 32767.0 / 32768.0;
    for (const auto& e : kSounds) {
        std::string error;
        auto sound = loadSound(soundPath(std::string("Framework/") + e.id), error);
        ASSERT_TRUE(sound) << error;
        EXPECT_EQ(sound->fileRate, kSampleRate) << e.id;
        EXPECT_EQ(sound->channels.size(), e.channels) << e.id;
        const double seconds = static_cast<double>(sound->frames()) / kSampleRate;
        EXPECT_GE(seconds, e.minSeconds) << e.id;
        EXPECT_LE(seconds, e.maxSeconds) << e.id;
        for (const auto& ch : sound->channels) {
            EXPECT_LT(peak(ch), 0.6 * fullScale) << e.id << " leaves too little headroom over the music";
            EXPECT_GT(rms(ch), 0.03) << e.id << " is too quiet";
            EXPECT_LT(std::abs(mean(ch)), 1e-3) << e.id << " has a DC offset";
            // The window is the first 0.05 s, which is also the shortest length the table allows,
            // so it fits inside even the briefest click.
            EXPECT_GT(rms(ch, 0, kSampleRate / 20), 0.01) << e.id << " starts late";
            EXPECT_LT(std::abs(ch.front()), kEdgeLevel) << e.id;
            EXPECT_LT(std::abs(ch.back()), kEdgeLevel) << e.id;
        }
        // The button click, at most 0.2 s long, is exempt from the key check.
        if (e.pitched) {
            EXPECT_GT(shareInCMajor(sound->channels[0]), 0.8) << e.id;
        }
    }
}

TEST(FrameworkSounds, TheMusicIsWholeLoopsWithSoundInEveryBeat) {
    std::string error;
    auto music = loadSound(soundPath("Framework/music"), error);
    ASSERT_TRUE(music) << error;
    EXPECT_EQ(music->frames() % kLoopSamples, 0u) << "not a whole number of two-bar loops";
    // Measuring beat by beat finds a gap that the level of the whole track would hide.
    for (const auto& ch : music->channels)
        for (size_t beat = 0; beat < ch.size() / kBeatSamples; ++beat)
            EXPECT_GT(rms(ch, beat * kBeatSamples, (beat + 1) * kBeatSamples), 0.01) << "silent in beat " << beat + 1;
}

}  // namespace
