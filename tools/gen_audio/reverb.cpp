/*
 * Turns a mono signal into two wet channels. Each input sample feeds four combs side by side, and
 * their sum then passes through two all-passes in series. The delay lines are built afresh for
 * each channel, so nothing carries over between calls and every call starts from silence.
 */
#include "reverb.h"

#include <array>
#include <cstddef>

namespace gen_audio {
namespace {

class Comb {
public:
    explicit Comb(size_t length) : buffer_(length, 0.0f) {}
    // Reads the sample written one full buffer ago, then overwrites that slot. The feedback goes
    // through the low-pass in store_: damp 0 feeds y back unchanged, damp 1 holds store_ at 0 so
    // nothing recirculates. feedback has to stay below 1 for the tail to die away.
    float process(float x, float feedback, float damp) {
        float y = buffer_[pos_];
        store_ = y * (1.0f - damp) + store_ * damp;
        buffer_[pos_] = x + store_ * feedback;
        pos_ = (pos_ + 1) % buffer_.size();
        return y;
    }

private:
    std::vector<float> buffer_;
    size_t pos_ = 0;
    float store_ = 0.0f;
};

class AllPass {
public:
    explicit AllPass(size_t length) : buffer_(length, 0.0f) {}
    float process(float x) {
        float b = buffer_[pos_];
        float y = b - x;
        buffer_[pos_] = x + b * 0.5f;
        pos_ = (pos_ + 1) % buffer_.size();
        return y;
    }

private:
    std::vector<float> buffer_;
    size_t pos_ = 0;
};

// Delay lengths in samples at 44.1 kHz (mutually prime-ish so echoes do not pile up).
constexpr std::array<size_t, 4> kCombs = {1116, 1188, 1277, 1356};
constexpr std::array<size_t, 2> kAllPasses = {556, 441};
constexpr size_t kSpread = 23;  // the right channel's lines are this much longer

void runChannel(const std::vector<float>& dry, const ReverbSettings& s, size_t spread, std::vector<float>& wet) {
    std::vector<Comb> combs;
    for (size_t c : kCombs) combs.emplace_back(c + spread);
    std::vector<AllPass> allPasses;
    for (size_t a : kAllPasses) allPasses.emplace_back(a + spread);
    // Clears wet before dry is read, so the two must not be the same vector. With spread 0 the
    // first 1116 samples (about 25 ms) stay silent, until the shortest comb starts to return
    // input.
    wet.assign(dry.size(), 0.0f);
    const float feedback = static_cast<float>(s.size), damp = static_cast<float>(s.damping);
    for (size_t i = 0; i < dry.size(); ++i) {
        float in = dry[i] * 0.1f;
        float sum = 0.0f;
        for (auto& c : combs) sum += c.process(in, feedback, damp);
        for (auto& a : allPasses) sum = a.process(sum);
        wet[i] = sum;
    }
}

}  // namespace

void reverb(const std::vector<float>& dry, const ReverbSettings& settings, std::vector<float>& wetLeft,
            std::vector<float>& wetRight) {
    runChannel(dry, settings, 0, wetLeft);
    runChannel(dry, settings, kSpread, wetRight);
}

}  // namespace gen_audio
