/*
 * Encodes float channels as one in-memory WAV byte string: the header first, then one frame per
 * time step holding a sample from each channel in turn. The frame count comes from the first
 * channel, so the list must not be empty and no other channel may be shorter.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>

namespace gen_audio {
namespace {

void put16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

std::string encodeWav(const std::vector<const std::vector<float>*>& channels, int sampleRate) {
    const uint32_t count = static_cast<uint32_t>(channels.front()->size());
    const uint32_t numChannels = static_cast<uint32_t>(channels.size());
    const uint32_t blockAlign = numChannels * 2;
    const uint32_t dataBytes = count * blockAlign;
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes - 8 = 36.
    put32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    put32(out, 16);  // PCM format chunk size
    put16(out, 1);   // PCM
    put16(out, numChannels);
    put32(out, static_cast<uint32_t>(sampleRate));
    put32(out, static_cast<uint32_t>(sampleRate) * blockAlign);
    put16(out, blockAlign);
    put16(out, 16);  // bits per sample
    out += "data";
    put32(out, dataBytes);
    for (uint32_t i = 0; i < count; ++i) {
        for (const auto* ch : channels) {
            double v = std::clamp(static_cast<double>((*ch)[i]), -1.0, 1.0) * 32767.0;
            // The int16_t step gives two's complement, so -1.0 becomes -32767 and is stored as the
            // bytes 01 80.
            put16(out, static_cast<uint32_t>(static_cast<int16_t>(std::lround(v))) & 0xFFFF);
        }
    }
    return out;
}

}  // namespace gen_audio
