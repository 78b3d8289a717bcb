// 16-bit PCM WAV encoding (RIFF header + interleaved little-endian samples).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gen_audio {

// `channels` are equally long float signals in [-1, 1]; samples are rounded to 16 bits
// and clamped, so a value at full scale cannot wrap around.
std::string encodeWav(const std::vector<const std::vector<float>*>& channels, int sampleRate);

}  // namespace gen_audio
