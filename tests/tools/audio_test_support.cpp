/*
 * Decodes Ogg Vorbis sounds into one float vector per channel at a common rate, then measures
 * level, onsets and pitch on those plain vectors. Loading reads the whole file first and converts
 * the rate last, so sample positions mean the same time in every loaded sound. A failed load comes
 * back as an empty optional with its reason in the error text. The measures keep no state between
 * calls and give 0 or an empty result for empty input. The table reader stands apart and reports
 * bad input by throwing.
 */
#include "tools/audio_test_support.h"

#include <SDL2/SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>

namespace audio_test {

std::string soundPath(const std::string& resource) {
    return std::string(SC_CONTENT_DIR) + "/0_Sounds/" + resource + ".ogg";
}
std::string clipPath(int clip) { return soundPath("KarakterSesleri/" + std::to_string(clip)); }
std::string musicPath(const std::string& name) { return soundPath("Music/" + name); }

namespace {

// SDL's audio converter, which SDL_mixer runs on a clip whose rate differs from the device's
// (a half-rate loop comes out exactly twice as long).
bool convertToMixerRate(Sound& sound, std::string& error) {
    if (sound.sampleRate == kSampleRate) return true;
    const int channels = static_cast<int>(sound.channels.size());
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(channels), sound.sampleRate, AUDIO_F32SYS,
                          static_cast<Uint8>(channels), kSampleRate) < 0) {
        error = std::string("cannot convert the sample rate: ") + SDL_GetError();
        return false;
    }
    const size_t frames = sound.frames();
    // SDL counts in bytes here and converts in place, so the buffer must hold len * len_mult
    // bytes, not just the input. The extra float keeps the pointer valid for a sound of zero
    // frames.
    cvt.len = static_cast<int>(frames * channels * sizeof(float));
    std::vector<float> buffer(frames * channels * static_cast<size_t>(cvt.len_mult) + 1);
    // SDL expects interleaved samples (left 0, right 0, left 1, right 1), while Sound keeps each
    // channel apart. The loop after the conversion undoes this.
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) buffer[i * channels + c] = sound.channels[c][i];
    cvt.buf = reinterpret_cast<Uint8*>(buffer.data());
    if (SDL_ConvertAudio(&cvt) < 0) {
        error = std::string("cannot convert the sample rate: ") + SDL_GetError();
        return false;
    }
    // len_cvt is the length in bytes after conversion: 8000 bytes of mono float are 8000 / 4 / 1 =
    // 2000 frames.
    const size_t converted = static_cast<size_t>(cvt.len_cvt) / sizeof(float) / channels;
    for (int c = 0; c < channels; ++c) {
        sound.channels[c].resize(converted);
        for (size_t i = 0; i < converted; ++i) sound.channels[c][i] = buffer[i * channels + c];
    }
    // Only the working rate changes; fileRate still tells what the file holds.
    sound.sampleRate = kSampleRate;
    return true;
}

}  // namespace

std::optional<Sound> loadSound(const std::string& path, std::string& error) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        error = path + ": not an Ogg Vorbis file (or missing)";
        return std::nullopt;
    }
    std::optional<Sound> sound;
    const vorbis_info* info = ov_info(&file, -1);
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (!info || info->channels < 1 || total < 0) {
        error = path + ": no audio stream";
    } else {
        sound.emplace();
        sound->fileRate = sound->sampleRate = static_cast<int>(info->rate);
        sound->channels.assign(static_cast<size_t>(info->channels), {});
        for (auto& c : sound->channels) c.reserve(static_cast<size_t>(total));
        for (;;) {
            float** pcm = nullptr;
            int section = 0;
            // Returns the samples read per channel, often fewer than the 4096 asked for. The
            // decoder owns the pcm buffers and reuses them, so they are copied before the next
            // read.
            long n = ov_read_float(&file, &pcm, 4096, &section);
            if (n == 0) break;
            // A gap or damaged packet rejects the whole file, so no test measures a partly decoded
            // sound.
            if (n < 0) {
                error = path + ": damaged audio data";
                sound.reset();
                break;
            }
            for (size_t c = 0; c < sound->channels.size(); ++c)
                sound->channels[c].insert(sound->channels[c].end(), pcm[c], pcm[c] + n);
        }
    }
    // Reached on success and on every failure after the open, since the loop breaks instead of
    // returning. It also closes the file.
    ov_clear(&file);
    if (sound && !convertToMixerRate(*sound, error)) {
        error = path + ": " + error;
        sound.reset();
    }
    return sound;
}

double peak(const std::vector<float>& x, size_t from, size_t to) {
    double p = 0;
    for (size_t i = from; i < std::min(to, x.size()); ++i) p = std::max(p, static_cast<double>(std::abs(x[i])));
    return p;
}

double rms(const std::vector<float>& x, size_t from, size_t to) {
    to = std::min(to, x.size());
    // Also protects the unsigned subtraction below, which would wrap if the range started past the
    // end.
    if (to <= from) return 0;
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(x[i]) * x[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

double mean(const std::vector<float>& x) {
    double sum = 0;
    for (float v : x) sum += v;
    return x.empty() ? 0 : sum / static_cast<double>(x.size());
}

// The result is as long as the longest sound, and shorter ones add nothing after their end. Sums
// are not clipped, so a peak above 1 shows that the mix would overload.
std::vector<float> mixMono(const std::vector<const Sound*>& sounds, double gain) {
    size_t n = 0;
    for (const auto* s : sounds) n = std::max(n, s->frames());
    std::vector<float> out(n, 0.0f);
    for (const auto* s : sounds)
        for (size_t i = 0; i < s->frames(); ++i) out[i] += static_cast<float>(gain * s->channels[0][i]);
    return out;
}

std::vector<double> onsetStrength(const std::vector<float>& x, size_t hop) {
    // Energy of the signal's slope (a high-pass: hits show up by their clicks and noise,
    // and low tones cannot ripple) over a window ending at each frame; its rise from frame
    // to frame peaks just after a hit starts.
    const size_t window = 512;
    std::vector<double> slope(x.size(), 0.0);
    for (size_t i = 1; i < x.size(); ++i) slope[i] = static_cast<double>(x[i]) - x[i - 1];
    std::vector<double> energy(x.size() / hop);
    for (size_t f = 0; f < energy.size(); ++f) {
        double sum = 0;  // over a full window even at the start, where the part before 0 is silent
        // Frame f looks back from f * hop: with a hop of 256, frame 4 covers samples 512 to 1023.
        // Early frames start at 0 because the unsigned difference would wrap.
        for (size_t i = f * hop >= window ? f * hop - window : 0; i < f * hop; ++i) sum += slope[i] * slope[i];
        energy[f] = std::sqrt(sum / window);
    }
    std::vector<double> onset(energy.size(), 0.0);
    for (size_t f = 1; f < energy.size(); ++f) onset[f] = std::max(0.0, energy[f] - energy[f - 1]);
    return onset;
}

namespace {

// In-place forward transform. The length must be a power of two, because both the reordering and
// the doubling of len rely on it.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Moves each element to its bit-reversed index, with j counting in reversed bits: for n = 8,
    // index 1 pairs with 4. Swapping only when i < j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        std::complex<double> w = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1.0;
            for (size_t k = 0; k < len / 2; ++k, wk *= w) {
                auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

}  // namespace

double shareInCMajor(const std::vector<float>& x) {
    // Each frame's main pitch is the candidate note (C2..C7) whose first five harmonics
    // carry the most energy; so a rich low voice counts by its sung note, not by
    // overtones such as the major third two octaves up.
    const size_t size = 16384;
    const bool inScale[12] = {true, false, true, false, true, true, false, true, false, true, false, true};
    std::vector<double> magnitude(size / 2);
    std::vector<std::pair<double, int>> frames;  // energy, pitch class
    double loudest = 0;
    // Windows overlap by half. A sound shorter than one window, about 0.37 s, yields no frames and
    // a share of 0.
    for (size_t start = 0; start + size <= x.size(); start += size / 2) {
        std::vector<std::complex<double>> frame(size);
        for (size_t i = 0; i < size; ++i)
            frame[i] = x[start + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (size - 1)));
        fft(frame);
        double energy = 0;
        for (size_t b = 0; b < size / 2; ++b) {
            magnitude[b] = std::abs(frame[b]);
            energy += magnitude[b] * magnitude[b];
        }
        auto at = [&](double hz) {
            // Bins are about 2.7 Hz apart: 440 Hz falls at 163.5 and rounds to 163. Taking the
            // largest of bins 162 to 164 absorbs the rounding and slight detuning.
            size_t b = static_cast<size_t>(std::lround(hz * size / kSampleRate));
            if (b + 1 >= magnitude.size()) return 0.0;
            return std::max({magnitude[b - 1], magnitude[b], magnitude[b + 1]});
        };
        int best = 0;
        double bestSalience = -1;
        for (int midi = 36; midi <= 96; ++midi) {
            double f = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
            double salience = 0;
            // Dividing by h keeps the choice from slipping an octave down: a pure 440 Hz tone
            // scores its full magnitude as 440 but only half as the second harmonic of 220.
            for (int h = 1; h <= 5; ++h) salience += at(f * h) / h;
            if (salience > bestSalience) {
                bestSalience = salience;
                best = midi;
            }
        }
        frames.push_back({energy, best % 12});
        loudest = std::max(loudest, energy);
    }
    double inside = 0, total = 0;
    // A second pass, because the loudest frame is known only once all have been measured.
    for (auto [energy, pc] : frames) {
        if (energy < 0.01 * loudest) continue;  // near-silent frames say nothing
        total += energy;
        if (inScale[pc]) inside += energy;
    }
    return total > 0 ? inside / total : 0;
}

namespace {

// A run includes both ends, so {"run":[3,6]} gives 3, 4, 5, 6; a run whose end is below its start
// gives an empty list.
std::vector<int> expand(const nlohmann::json& v) {
    if (v.is_number_integer()) return {v.get<int>()};
    if (v.is_array()) return v.get<std::vector<int>>();
    std::vector<int> out;
    for (int n = v.at("run").at(0).get<int>(); n <= v.at("run").at(1).get<int>(); ++n) out.push_back(n);
    return out;
}

}  // namespace

TableNumbers readTableNumbers() {
    std::ifstream in(SC_RESOURCES_DIR "/Data/KarakterBilgileri.json");
    std::stringstream text;
    text << in.rdbuf();
    // A missing file leaves the text empty, and parsing that throws, as does a missing key below.
    // Both lists grow together, so one index means the same character in each.
    auto root = nlohmann::json::parse(text.str());
    TableNumbers t;
    for (const auto& c : root.at("characters")) {
        t.soundStarts.push_back(expand(c.at("SesBaslangicNumaralari")));
        t.music.push_back(expand(c.at("MusicNumaralari")));
    }
    return t;
}

}  // namespace audio_test
