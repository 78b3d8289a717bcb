// A small PCM WAV file made in memory (a sine tone), for audio tests.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace enginetest {

// A 16-bit PCM WAV of the given samples (interleaved when channels > 1).
inline std::vector<std::uint8_t> wavOf(const std::vector<std::int16_t>& samples, int rate, int channels) {
    auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    // The header is 44 bytes, followed by two bytes for each sample.
    out.reserve(44 + dataBytes);
    // Writes exactly four characters, so a shorter tag is padded with a space, as in "fmt ".
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(s[i]));
    };
    // Lowest byte first, as WAV requires: 44100, or 0xAC44, is written as 44 AC 00 00.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    text("RIFF");
    // The size after this field: 44 header bytes less the 8 of the tag and the field itself, plus
    // the data.
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second: 44100 Hz in mono gives 88200.
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    text("data");
    u32(dataBytes);
    for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    return out;
}

// A sine tone of the given length.
inline std::vector<std::uint8_t> makeWav(double seconds, int rate = 44100, int channels = 1, double hz = 440) {
    auto frames = static_cast<std::size_t>(std::lround(seconds * rate));
    std::vector<std::int16_t> samples;
    samples.reserve(frames * channels);
    for (std::size_t i = 0; i < frames; ++i) {
        // The peak of 8000 stays well inside the 16-bit range. Each channel gets the same sample.
        auto s = static_cast<std::int16_t>(std::lround(8000 * std::sin(2 * 3.14159265358979 * hz * i / rate)));
        for (int c = 0; c < channels; ++c) samples.push_back(s);
    }
    return wavOf(samples, rate, channels);
}

// The same bytes as a string, the form in which the tests write resource files.
inline std::string wavText(double seconds) {
    auto b = makeWav(seconds);
    return std::string(b.begin(), b.end());
}

}  // namespace enginetest
