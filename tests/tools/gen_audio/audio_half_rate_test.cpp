// Halving the rate of a loop: what lies below the band edge comes through unchanged (level,
// pitch and the seam where the loop restarts), what lies above it is removed instead of
// folding back as a false tone, and only loops with an empty top band are chosen for it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "half_rate.h"

namespace {

using namespace gen_audio;

constexpr size_t kLoop = 44100;  // one second: a whole number of cycles for every tone below

std::vector<float> tone(double hz, double amplitude, size_t n = kLoop) {
    std::vector<float> x(n);
    for (size_t i = 0; i < n; ++i)
        x[i] = static_cast<float>(amplitude *
                                  std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kSampleRate));
    return x;
}

double rmsOf(const std::vector<float>& x) {
    double s = 0;
    for (float v : x) s += static_cast<double>(v) * v;
    return std::sqrt(s / static_cast<double>(x.size()));
}

TEST(HalfRate, ToneBelowTheBandEdgeKeepsLevelPitchAndSeam) {
    for (double hz : {110.0, 1000.0, 6000.0, 9500.0}) {
        const std::vector<float> half = halveLoopRate(tone(hz, 0.5));
        ASSERT_EQ(half.size(), kLoop / 2);
        // Sample for sample the ideal tone at 22.05 kHz, the first and last samples included:
        // the loop is filtered as a cycle, so its ends do not droop or ring.
        // Half-rate sample i lies at full-rate sample 2i, where the tone of twice the frequency is.
        const std::vector<float> ideal = tone(2 * hz, 0.5, kLoop / 2);
        double worst = 0;
        for (size_t i = 0; i < half.size(); ++i) worst = std::max(worst, std::abs(double(half[i]) - ideal[i]));
        EXPECT_LT(worst, 0.005) << hz << " Hz";
    }
}

TEST(HalfRate, ToneAboveTheBandEdgeIsRemovedNotFoldedBack) {
    for (double hz : {11500.0, 15000.0, 20000.0}) {
        const std::vector<float> half = halveLoopRate(tone(hz, 0.5));
        EXPECT_LT(20 * std::log10(rmsOf(half) / (0.5 / std::sqrt(2.0))), -70) << hz << " Hz";
    }
}

TEST(HalfRate, OnlyLoopsWithAnEmptyTopBandFit) {
    struct Case {
        double highDb;  // level of a 14 kHz tone beside a full-scale 500 Hz one
        bool fits;
    };
    for (const Case& c : {Case{-20, false}, Case{-40, false}, Case{-55, true}, Case{-90, true}}) {
        std::vector<float> x = tone(500, 0.5);
        const std::vector<float> high = tone(14000, 0.5 * std::pow(10.0, c.highDb / 20));
        for (size_t i = 0; i < x.size(); ++i) x[i] += high[i];
        EXPECT_NEAR(highBandLevelDb(x), c.highDb, 1.0) << c.highDb;
        EXPECT_EQ(fitsHalfRate({&x}), c.fits) << c.highDb;
    }
    // Every channel must fit, and a loop of odd length cannot be halved.
    const std::vector<float> low = tone(500, 0.5), bright = tone(14000, 0.5), odd = tone(500, 0.5, kLoop - 1);
    EXPECT_FALSE(fitsHalfRate({&low, &bright}));
    EXPECT_FALSE(fitsHalfRate({&odd}));
    EXPECT_TRUE(fitsHalfRate({&low, &low}));
}

}  // namespace
