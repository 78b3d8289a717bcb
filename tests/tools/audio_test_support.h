// Helpers for the audio content tests: decoding the generated Ogg Vorbis files (with
// libvorbis, the decoder under the app's mixer), the shared grid, simple measurements, and the character
// table's clip and track numbers read straight from the JSON file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace audio_test {

constexpr int kSampleRate = 44100;
constexpr int kBeatSamples = 22050;  // 120 BPM
constexpr int kLoopBeats = 8;        // two bars of 4/4
constexpr int kLoopSamples = kLoopBeats * kBeatSamples;
// Largest sample allowed at a sound's first and last frame. The generator fades every
// edge to silence; what remains after decoding is the lossy codec's noise (-34 dBFS).
constexpr float kEdgeLevel = 0.02f;

std::string soundPath(const std::string& resource);  // "KarakterSesleri/7" -> content path
std::string clipPath(int clip);
std::string musicPath(const std::string& name);

struct Sound {
    int fileRate = 0;    // the rate stored in the file
    int sampleRate = 0;  // the rate of `channels`: kSampleRate, as the app's mixer plays it

    std::vector<std::vector<float>> channels;  // -1..1
    size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

// Decodes an Ogg Vorbis file and converts it to kSampleRate with SDL's converter, as the app's
// mixer does on load; nullopt (with `error`) if it is missing or of another format.
std::optional<Sound> loadSound(const std::string& path, std::string& error);

double peak(const std::vector<float>& x, size_t from = 0, size_t to = SIZE_MAX);
double rms(const std::vector<float>& x, size_t from = 0, size_t to = SIZE_MAX);
double mean(const std::vector<float>& x);

// Sum of the first channel of each sound, each scaled by `gain`.
std::vector<float> mixMono(const std::vector<const Sound*>& sounds, double gain);

// Rise of energy from one frame of `hop` samples to the next (half-wave rectified):
// large where a sound starts. Frame f covers the samples just before f * hop.
std::vector<double> onsetStrength(const std::vector<float>& x, size_t hop);

// Share of the sound (by frame energy) whose main pitch is a note of C major.
double shareInCMajor(const std::vector<float>& x);

struct TableNumbers {
    std::vector<std::vector<int>> soundStarts;  // per character
    std::vector<std::vector<int>> music;        // per character
};

// Reads the shipped table with its three list forms (number, array, {"run":[a,b]}).
TableNumbers readTableNumbers();

}  // namespace audio_test
