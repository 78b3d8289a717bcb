#include "mixdown.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "filters.h"
#include "oscillators.h"
#include "timing.h"

namespace gen_audio {
namespace {

constexpr double kFadeIn = 0.002;     // seconds
constexpr double kFadeOut = 0.012;    // seconds
constexpr size_t kLookAhead = 220;    // samples (5 ms) the limiter sees ahead
constexpr double kRelease = 0.25;     // seconds for the limiter gain to recover (slow: no pumping)
constexpr double kMaxLimiting = 1.3;  // at most ~2.3 dB of peaks are left for the limiter

// Per-sample gain that keeps |x| * gain <= ceiling, ramping smoothly around peaks.
std::vector<double> limiterGain(const std::vector<double>& peak, double ceiling) {
    const size_t n = peak.size();
    std::vector<double> need(n);
    for (size_t i = 0; i < n; ++i) need[i] = peak[i] > ceiling ? ceiling / peak[i] : 1.0;
    // Minimum over a centred window of +-kLookAhead (monotonic deque).
    std::vector<double> windowMin(n);
    std::deque<size_t> q;
    size_t next = 0;
    for (size_t i = 0; i < n; ++i) {
        size_t hi = std::min(n - 1, i + kLookAhead);
        while (next <= hi) {
            while (!q.empty() && need[q.back()] >= need[next]) q.pop_back();
            q.push_back(next++);
        }
        while (q.front() + kLookAhead < i) q.pop_front();
        windowMin[i] = need[q.front()];
    }
    // A moving average of half the window: smooth, and still at or below the need at
    // each peak because every sample it averages is within the window of that peak.
    const size_t half = kLookAhead / 2;
    std::vector<double> prefix(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + windowMin[i];
    std::vector<double> gain(n);
    const double recover = 1.0 - std::exp(-1.0 / (kRelease * kSampleRate));
    double g = 1.0;
    for (size_t i = 0; i < n; ++i) {
        size_t lo = i >= half ? i - half : 0;
        size_t hi = std::min(n, i + half + 1);
        double smooth = (prefix[hi] - prefix[lo]) / static_cast<double>(hi - lo);
        g = std::min(smooth, g + (1.0 - g) * recover);
        gain[i] = g;
    }
    return gain;
}

}  // namespace

void finishLoop(std::vector<std::vector<float>*> channels, const Level& level) {
    const size_t n = channels.front()->size();
    for (auto* ch : channels) {
        DcBlocker dc;
        for (auto& s : *ch) s = static_cast<float>(dc.process(s));
    }
    double sum = 0, peak = 0;
    std::vector<double> framePeak(n, 0.0);
    for (auto* ch : channels)
        for (size_t i = 0; i < n; ++i) {
            double v = (*ch)[i];
            sum += v * v;
            framePeak[i] = std::max(framePeak[i], std::abs(v));
            peak = std::max(peak, std::abs(v));
        }
    double rms = std::sqrt(sum / static_cast<double>(n * channels.size()));
    if (rms <= 0 || peak <= 0) return;
    // Loudness first, but never so much that the limiter has to squash the peaks hard.
    double gain = std::min(level.targetRms / rms, kMaxLimiting * level.ceiling / peak);
    for (auto& p : framePeak) p *= gain;
    std::vector<double> limit = limiterGain(framePeak, level.ceiling);

    const double fadeIn = secondsToSamples(kFadeIn), fadeOut = secondsToSamples(kFadeOut);
    for (auto* ch : channels) {
        for (size_t i = 0; i < n; ++i) {
            double edge = std::min(smoothRamp(i / fadeIn), smoothRamp((static_cast<double>(n) - 1 - i) / fadeOut));
            double v = (*ch)[i] * gain * limit[i] * edge;
            (*ch)[i] = static_cast<float>(std::clamp(v, -level.ceiling, level.ceiling));
        }
    }
}

void addPanned(const std::vector<float>& sound, double gain, double pan, std::vector<float>& left,
               std::vector<float>& right) {
    double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    float l = static_cast<float>(gain * std::cos(angle) * std::sqrt(2.0));
    float r = static_cast<float>(gain * std::sin(angle) * std::sqrt(2.0));
    size_t n = std::min({sound.size(), left.size(), right.size()});
    for (size_t i = 0; i < n; ++i) {
        left[i] += l * sound[i];
        right[i] += r * sound[i];
    }
}

void wrapTail(std::vector<float>& samples, size_t loopLength) {
    for (size_t i = loopLength; i < samples.size(); ++i) samples[i % loopLength] += samples[i];
    samples.resize(loopLength);
}

}  // namespace gen_audio
