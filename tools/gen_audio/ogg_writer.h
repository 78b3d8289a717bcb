// Ogg Vorbis encoding of the generated sounds (libvorbisenc). The app's mixer decodes
// a whole file into memory, so a loop stays exactly as long as the samples given here.
#pragma once

#include <string>
#include <vector>

namespace gen_audio {

// Variable-bitrate quality on libvorbis's scale (-0.1 .. 1.0). At 0.4 the files are 7.6 %
// of 16-bit PCM; measured with sox against the PCM render, the difference stays 25-32 dB
// below the signal (26 dB under 4 kHz for the music), where 0.2 loses 3 dB more for
// 1.5 % less size and 0.5 gains 1.5 dB for 1.4 % more.
constexpr float kVorbisQuality = 0.4f;
// Clips that keep the full rate are mostly beats, whose hats and shakers are noise that
// Vorbis codes by its envelope: at 0.3 they measure 0.6-0.9 dB below 0.4 for 6 % less size.
constexpr float kFullRateClipQuality = 0.3f;
// At 22.05 kHz libvorbis spends fewer bits per quality step. The singing voices, the sound
// the play screen is about, get 0.7 there: 32.6 dB against the render, where 44.1 kHz at 0.4
// gave 33.1 dB, at 89 % of the size (0.4 gives 27 dB; 0.5-0.6 blur the pitch of a few
// syllables enough to move them off the scale).
constexpr float kHalfRateVoiceQuality = 0.7f;
// Music tracks (stereo, 22.05 kHz) play under the clips: 0.3 keeps 21 dB against the
// render (0.4: 23 dB; 44.1 kHz at 0.4: 25 dB) at half the size of the former tracks. Below
// 0.3 the codec noise at the loop's seam rises over -34 dBFS.
constexpr float kMusicQuality = 0.3f;

// `channels` are equally long float signals in [-1, 1] (values beyond are clamped).
// Throws std::runtime_error when the encoder refuses the settings.
std::string encodeOggVorbis(const std::vector<const std::vector<float>*>& channels, int sampleRate,
                            float quality = kVorbisQuality);

}  // namespace gen_audio
