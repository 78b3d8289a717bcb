/*
 * Gives tests an audio device that makes no sound but keeps time. Loading a clip stores only its
 * length in seconds, taken from the Ogg headers or, failing that, from the size of the WAV data.
 * Playing creates a voice that refers to its clip by id, and advance() moves the voices forward
 * and drops those that have ended. Positions therefore change only when advance() is called.
 */
#include "platform/testing/silent_audio_output.h"

#include "platform/devices/voice_clock.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform {

namespace {

// Reads an unsigned little-endian number of up to 8 bytes, starting from the highest byte: 44 AC
// 00 00 gives 0xAC44, which is 44100.
std::uint64_t little(const std::uint8_t* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

// Seconds of an Ogg Vorbis file: the last page's granule position (samples
// per channel) over the rate of the identification header. No decoding.
bool oggVorbisSeconds(const std::vector<std::uint8_t>& b, double& seconds) {
    static const std::uint8_t kCapture[] = {'O', 'g', 'g', 'S'};
    static const std::uint8_t kVorbis[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    if (b.size() < 64 || !std::equal(kCapture, kCapture + 4, b.begin())) return false;
    auto id = std::search(b.begin(), b.end(), kVorbis, kVorbis + 7);
    // The rate sits at bytes 12 to 15 from the packet start, after the 7-byte signature, a 4-byte
    // version and the channel count, so 16 bytes must remain.
    if (id == b.end() || b.end() - id < 16) return false;
    auto rate = little(&*id + 12, 4);
    // The check at the top found a capture pattern at the start, so this search cannot come back
    // empty. The granule position fills bytes 6 to 13 of the page, hence the 14 below.
    auto last = std::find_end(b.begin(), b.end(), kCapture, kCapture + 4);
    if (rate == 0 || b.end() - last < 14) return false;
    seconds = static_cast<double>(little(&*last + 6, 8)) / static_cast<double>(rate);
    return true;
}

}  // namespace

ClipId SilentAudioOutput::loadClip(const std::vector<std::uint8_t>& fileBytes, std::string& error) {
    double seconds = 0;
    if (!oggVorbisSeconds(fileBytes, seconds)) {
        SDL_RWops* rw = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        // The 1 makes SDL close rw itself, on failure too, so it is not closed here.
        if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
            error = std::string("cannot read audio clip: ") + SDL_GetError();
            return 0;
        }
        // 16-bit stereo has 4 bytes per frame, so 176400 bytes at 44100 Hz last 1 second.
        int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
        seconds = frameBytes > 0 && spec.freq > 0 ? double(length) / frameBytes / spec.freq : 0.0;
        SDL_FreeWAV(buffer);
    }
    // Clips and voices draw ids from the same counter, which starts at 1; 0 is left to mean
    // failure.
    ClipId id = next_++;
    clips_[id] = seconds;
    return id;
}

void SilentAudioOutput::releaseClip(ClipId clip) {
    // Voices of a released clip end with it, as they do on a real mixer.
    for (auto it = voices_.begin(); it != voices_.end();)
        it = it->second.clip == clip ? voices_.erase(it) : std::next(it);
    clips_.erase(clip);
}

double SilentAudioOutput::clipLength(ClipId clip) const {
    auto it = clips_.find(clip);
    return it == clips_.end() ? 0.0 : it->second;
}

// An unknown clip yields 0 and does not raise playCount.
VoiceId SilentAudioOutput::play(ClipId clip, float volume, bool loop, double startAt) {
    if (!clips_.count(clip)) return 0;
    ++playCount;
    VoiceId id = next_++;
    double length = clips_[clip];
    // A looping start wraps into the clip: 7 s into a 3 s clip starts at 1 s. A zero length is
    // skipped because fmod by zero gives NaN.
    if (loop && length > 0) startAt = std::fmod(std::max(0.0, startAt), length);
    voices_[id] = {clip, std::max(0.0, startAt), volume, loop};
    return id;
}

void SilentAudioOutput::pause(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void SilentAudioOutput::resume(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void SilentAudioOutput::setVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void SilentAudioOutput::setLoop(VoiceId voice, bool loop) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

// 0.0 also stands for a voice that is gone; playing() tells the two apart.
double SilentAudioOutput::position(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0 : it->second.position;
}

void SilentAudioOutput::advance(double seconds) {
    if (allPaused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // A paused voice is not stepped at all, so it keeps its position and cannot end.
        if (!v.paused && stepVoice(v.position, clipLength(v.clip), v.loop, seconds) == VoiceStep::Ended)
            it = voices_.erase(it);
        else ++it;
    }
}

}  // namespace platform
