// Clips of two different characters played together, as a player does on the play
// screen: same length in beats, no clipping in the mix, beat layers on one grid, and
// all pitched layers in one key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/audio_test_support.h"

namespace {

using namespace audio_test;

constexpr size_t kHop = 128;  // onset frames of 2.9 ms

struct SetClips {
    int start = 0;
    std::vector<Sound> layers;  // arrows 1..4
};

class TwoCharacters : public ::testing::Test {
protected:
    void SetUp() override {
        TableNumbers table = readTableNumbers();
        ASSERT_GE(table.soundStarts.size(), 2u);
        // The first sets of characters 1 and 2; they are different sets in the shipped table.
        for (size_t c = 0; c < 2; ++c) {
            ASSERT_FALSE(table.soundStarts[c].empty());
            SetClips set{table.soundStarts[c].front(), {}};
            for (int k = 0; k < 4; ++k) {
                std::string error;
                auto sound = loadSound(clipPath(set.start + k), error);
                ASSERT_TRUE(sound) << error;
                set.layers.push_back(std::move(*sound));
            }
            sets.push_back(std::move(set));
        }
        ASSERT_NE(sets[0].start, sets[1].start);
    }

    // The clip of a set whose layer is the beat: clip numbers 1, 5, 9, ... are beats.
    const Sound& beatOf(const SetClips& set) const {
        for (int k = 0; k < 4; ++k)
            if ((set.start + k - 1) % 4 == 0) return set.layers[static_cast<size_t>(k)];
        return set.layers[0];
    }

    std::vector<const Sound*> allClips() const {
        std::vector<const Sound*> all;
        for (const auto& s : sets)
            for (const auto& l : s.layers) all.push_back(&l);
        return all;
    }

    std::vector<SetClips> sets;
};

TEST_F(TwoCharacters, ClipsHaveEqualLengthsInWholeBeats) {
    for (const Sound* clip : allClips()) {
        EXPECT_EQ(clip->frames(), sets[0].layers[0].frames());
        EXPECT_EQ(clip->frames() % kBeatSamples, 0u);
    }
}

TEST_F(TwoCharacters, MixesStayBelowFullScale) {
    // All eight clips at half gain.
    EXPECT_LT(peak(mixMono(allClips(), 0.5)), 1.0);
    // One character's four arrows together at full gain, over its music.
    std::string error;
    auto music = loadSound(musicPath("1"), error);
    ASSERT_TRUE(music) << error;
    for (const auto& set : sets) {
        std::vector<const Sound*> arrows;
        for (const auto& l : set.layers) arrows.push_back(&l);
        auto mix = mixMono(arrows, 1.0);
        EXPECT_LT(peak(mix), 1.0) << "set " << set.start;
        for (const auto& side : music->channels) {  // each speaker of the stereo track
            std::vector<float> withMusic = mix;
            for (size_t i = 0; i < withMusic.size(); ++i) withMusic[i] += side[i];
            EXPECT_LT(peak(withMusic), 1.0) << "set " << set.start << " over music";
        }
    }
}

// Frames whose onset strength is above `share` of the largest and the largest within
// 25 ms either side: one frame per hit.
std::vector<size_t> strongOnsets(const std::vector<double>& onset, double share) {
    const size_t reach = static_cast<size_t>(0.025 * kSampleRate) / kHop;
    double top = *std::max_element(onset.begin(), onset.end());
    std::vector<size_t> frames;
    for (size_t f = 1; f < onset.size(); ++f) {
        if (onset[f] < share * top) continue;
        size_t lo = f > reach ? f - reach : 0, hi = std::min(onset.size(), f + reach + 1);
        if (*std::max_element(onset.begin() + static_cast<long>(lo), onset.begin() + static_cast<long>(hi)) == onset[f])
            frames.push_back(f);
    }
    return frames;
}

TEST_F(TwoCharacters, BeatLayersHitOnTheSixteenthGrid) {
    const double sixteenth = kBeatSamples / 4.0;
    const std::vector<float> mix = mixMono({&beatOf(sets[0]), &beatOf(sets[1])}, 0.5);
    for (const auto* beat : {&beatOf(sets[0]).channels[0], &beatOf(sets[1]).channels[0], &mix}) {
        auto onsets = strongOnsets(onsetStrength(*beat, kHop), 0.3);
        ASSERT_GE(onsets.size(), 4u) << "hardly any strong hits";
        bool downbeat = false;
        for (size_t f : onsets) {
            double at = static_cast<double>(f * kHop) - kHop / 2.0;  // the hit starts inside frame f
            double offGrid = std::abs(at - sixteenth * std::round(at / sixteenth));
            // The energy rise peaks a few ms into a hit; a 16th is 125 ms.
            EXPECT_LT(offGrid, 0.012 * kSampleRate) << "hit at " << at / kSampleRate << " s is off the grid";
            downbeat |= f * kHop < 0.015 * kSampleRate;
        }
        EXPECT_TRUE(downbeat) << "no hit on the first beat";
    }
}

TEST_F(TwoCharacters, BeatLayersCorrelateBestWithoutShift) {
    auto a = onsetStrength(beatOf(sets[0]).channels[0], kHop);
    auto b = onsetStrength(beatOf(sets[1]).channels[0], kHop);
    const long maxLag = kBeatSamples / 2 / static_cast<long>(kHop);
    long bestLag = 0;
    double best = -1;
    for (long lag = -maxLag; lag <= maxLag; ++lag) {
        double sum = 0;
        for (long i = 0; i < static_cast<long>(a.size()); ++i) {
            long j = i + lag;
            if (j >= 0 && j < static_cast<long>(b.size())) sum += a[static_cast<size_t>(i)] * b[static_cast<size_t>(j)];
        }
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    EXPECT_LE(std::abs(bestLag), 1) << "best alignment is " << bestLag * static_cast<long>(kHop) << " samples off";
}

TEST_F(TwoCharacters, PitchedLayersAreInOneKey) {
    std::vector<const Sound*> pitched;
    for (const auto& set : sets)
        for (int k = 0; k < 4; ++k)
            if ((set.start + k - 1) % 4 != 0) pitched.push_back(&set.layers[static_cast<size_t>(k)]);
    for (const Sound* clip : pitched) EXPECT_GT(shareInCMajor(clip->channels[0]), 0.85);
    EXPECT_GT(shareInCMajor(mixMono(pitched, 0.3)), 0.85);

    // The measure itself tells a tone outside the key apart: F sharp.
    std::vector<float> outside(kLoopSamples);
    for (size_t i = 0; i < outside.size(); ++i)
        outside[i] = 0.3f * std::sin(2 * std::numbers::pi * 369.99 * i / kSampleRate);
    EXPECT_LT(shareInCMajor(outside), 0.2);
}

}  // namespace
