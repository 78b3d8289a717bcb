#include "platform/testing/silent_audio_output.h"

#include "platform/voice_clock.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform {

ClipId SilentAudioOutput::loadClip(const std::vector<std::uint8_t>& fileBytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        error = std::string("cannot read audio clip: ") + SDL_GetError();
        return 0;
    }
    int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    double seconds = frameBytes > 0 && spec.freq > 0 ? double(length) / frameBytes / spec.freq : 0.0;
    SDL_FreeWAV(buffer);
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

VoiceId SilentAudioOutput::play(ClipId clip, float volume, bool loop, double startAt) {
    if (!clips_.count(clip)) return 0;
    ++playCount;
    VoiceId id = next_++;
    double length = clips_[clip];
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

double SilentAudioOutput::position(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0 : it->second.position;
}

void SilentAudioOutput::advance(double seconds) {
    if (allPaused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.paused && stepVoice(v.position, clipLength(v.clip), v.loop, seconds) == VoiceStep::Ended)
            it = voices_.erase(it);
        else
            ++it;
    }
}

}  // namespace platform
