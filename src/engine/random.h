// Random: the engine's pseudo-random numbers. One process-wide generator
// (seeded from the clock, or from --seed), and fresh generators seeded from
// the engine so that "a new clock-seeded generator" stays reproducible in
// seeded runs.
#pragma once
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed) : gen_(seed) {}
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen_);
    }
    // Uniform in [min, max] (both ends included).
    float range(float min, float max) {
        if (max <= min) return min;
        return min + (max - min) * std::uniform_real_distribution<float>(0.f, 1.f)(gen_);
    }
    float value() { return range(0.f, 1.f); }
    std::uint64_t next() { return gen_(); }
    std::mt19937_64& generator() { return gen_; }

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
