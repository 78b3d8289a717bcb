// Small deterministic random generator (SplitMix64). Its output is the same on every
// platform and standard library, unlike std::uniform_*_distribution, so a clip number
// always gives the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gen_audio {

class Rng {
public:
    // `salt` separates independent streams drawn for the same clip (pattern, timbre, ...).
    explicit Rng(uint64_t seed, uint64_t salt = 0)
        : state_(seed * 0x9E3779B97F4A7C15ull ^ (salt + 0x632BE59BD9B4E019ull)) {
        next();
    }

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // Uniform integer in [lo, hi].
    int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1)); }
    bool chance(double p) { return uniform() < p; }
    // White noise in [-1, 1).
    float noise() { return static_cast<float>(uniform() * 2.0 - 1.0); }
    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(range(0, static_cast<int>(items.size()) - 1))];
    }

private:
    uint64_t state_;
};

}  // namespace gen_audio
