#include "platform/sdl/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/devices/voice_clock.h"
#include "platform/sdl/sdl_backends.h"

namespace platform {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kInitialMixingChannels = 32;
constexpr int kMaxMixingChannels = 256;

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start audio: ") + SDL_GetError();
        return nullptr;
    }
    // OGG support is optional: without it, WAV clips still play.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
        error = std::string("cannot open audio device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    out->spec_.frequency = frequency;
    out->spec_.channels = channels;
    out->spec_.bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    out->frameBytes_ = out->spec_.bytesPerSample * channels;
    const char* driver = SDL_GetCurrentAudioDriver();
    out->spec_.driver = driver ? driver : "?";
    out->spec_.mixingChannels = Mix_AllocateChannels(kInitialMixingChannels);
    out->channelOwner_.assign(out->spec_.mixingChannels, 0);
    // SDL_mixer marks a paused channel with the tick count of the pause, and
    // reads 0 as "not paused": a pause in the first millisecond after SDL
    // started would be lost. Let the clock leave 0 before anything plays.
    while (SDL_GetTicks64() == 0) SDL_Delay(1);
    return out;
}

std::unique_ptr<AudioOutput> makeSdlAudioOutput(std::string& error) { return SdlAudioOutput::open(error); }

SdlAudioOutput::~SdlAudioOutput() {
    Mix_HaltChannel(-1);
    for (auto& [id, v] : voices_)
        if (v.part) Mix_FreeChunk(v.part);
    for (auto& [id, c] : clips_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioOutput::description() const {
    const SDL_version* v = Mix_Linked_Version();
    return "SDL_mixer " + std::to_string(v->major) + "." + std::to_string(v->minor) + "." + std::to_string(v->patch) +
           " on the '" + spec_.driver + "' driver: " + std::to_string(spec_.frequency) + " Hz, " +
           std::to_string(spec_.channels) + " channels, " + std::to_string(spec_.bytesPerSample * 8) + "-bit, " +
           std::to_string(spec_.mixingChannels) + " mixing channels";
}

namespace {

// A chunk the mixer has decoded, until it becomes a clip (or is dropped).
class DecodedChunk : public DecodedClip {
public:
    explicit DecodedChunk(Mix_Chunk* c) : chunk(c) {}
    ~DecodedChunk() override {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_Chunk* chunk;
};

}  // namespace

std::unique_ptr<DecodedClip> SdlAudioOutput::decodeClip(const std::vector<std::uint8_t>& fileBytes,
                                                        std::string& error) {
    if (fileBytes.empty()) {
        error = "empty audio file";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
    // The mixer converts the clip to the device format once, here. It reads
    // only the device format, fixed while the output is open, so any thread may.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        error = std::string("cannot decode audio clip: ") + Mix_GetError();
        return nullptr;
    }
    return std::make_unique<DecodedChunk>(chunk);
}

ClipId SdlAudioOutput::addClip(std::unique_ptr<DecodedClip> decoded) {
    auto* d = dynamic_cast<DecodedChunk*>(decoded.get());
    if (!d || !d->chunk) return 0;
    Mix_Chunk* chunk = std::exchange(d->chunk, nullptr);
    ClipId id = next_++;
    clips_[id] = {chunk, frameBytes_ > 0 ? chunk->alen / static_cast<std::size_t>(frameBytes_) : 0};
    return id;
}

ClipId SdlAudioOutput::loadClip(const std::vector<std::uint8_t>& fileBytes, std::string& error) {
    auto decoded = decodeClip(fileBytes, error);
    return decoded ? addClip(std::move(decoded)) : 0;
}

void SdlAudioOutput::releaseClip(ClipId clip) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return;
    // Voices of the clip play its samples (or parts of them): they end with it.
    for (auto v = voices_.begin(); v != voices_.end();) {
        if (v->second.clip == clip) {
            releaseChannel(v->first, v->second);
            v = voices_.erase(v);
        } else {
            ++v;
        }
    }
    Mix_FreeChunk(it->second.chunk);
    clips_.erase(it);
}

double SdlAudioOutput::clipLength(ClipId clip) const {
    auto it = clips_.find(clip);
    return it == clips_.end() ? 0.0 : seconds(it->second.frames);
}

std::size_t SdlAudioOutput::clipFrames(ClipId clip) const {
    auto it = clips_.find(clip);
    return it == clips_.end() ? 0 : it->second.frames;
}

int SdlAudioOutput::mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

bool SdlAudioOutput::ownsChannel(VoiceId id, const Voice& v) const {
    return v.channel >= 0 && v.channel < static_cast<int>(channelOwner_.size()) && channelOwner_[v.channel] == id;
}

bool SdlAudioOutput::sounding(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !ownsChannel(voice, it->second)) return false;
    return Mix_Playing(it->second.channel) && !Mix_Paused(it->second.channel);
}

int SdlAudioOutput::freeChannel() {
    for (int ch = 0; ch < spec_.mixingChannels; ++ch)
        if (!Mix_Playing(ch)) return ch;
    if (spec_.mixingChannels >= kMaxMixingChannels) return -1;
    int first = spec_.mixingChannels;
    spec_.mixingChannels = Mix_AllocateChannels(std::min(spec_.mixingChannels * 2, kMaxMixingChannels));
    channelOwner_.resize(spec_.mixingChannels, 0);
    return first < spec_.mixingChannels ? first : -1;
}

void SdlAudioOutput::releaseChannel(VoiceId id, Voice& v) {
    if (ownsChannel(id, v)) {
        Mix_HaltChannel(v.channel);
        channelOwner_[v.channel] = 0;
    }
    v.channel = -1;
    if (v.part) {
        Mix_FreeChunk(v.part);  // a chunk over borrowed samples: frees only itself
        v.part = nullptr;
    }
    v.rotated.clear();
}

void SdlAudioOutput::startChannel(VoiceId id, Voice& v) {
    releaseChannel(id, v);
    auto c = clips_.find(v.clip);
    if (c == clips_.end() || c->second.frames == 0) return;
    const Clip& clip = c->second;
    auto startFrame = static_cast<std::size_t>(std::max(0.0, v.position) * spec_.frequency);
    if (startFrame >= clip.frames) {
        if (!v.loop) return;  // nothing left to sound; the clock ends the voice
        startFrame %= clip.frames;
    }
    int channel = freeChannel();
    if (channel < 0) return;  // every channel busy: the voice keeps time silently
    Mix_Chunk* chunk = clip.chunk;
    std::size_t offset = startFrame * frameBytes_;
    if (offset > 0) {
        std::size_t total = clip.frames * frameBytes_;
        if (v.loop) {
            v.rotated.resize(total);
            std::memcpy(v.rotated.data(), clip.chunk->abuf + offset, total - offset);
            std::memcpy(v.rotated.data() + (total - offset), clip.chunk->abuf, offset);
            v.part = Mix_QuickLoad_RAW(v.rotated.data(), static_cast<Uint32>(total));
        } else {
            v.part = Mix_QuickLoad_RAW(clip.chunk->abuf + offset, static_cast<Uint32>(total - offset));
        }
        if (!v.part) return;
        chunk = v.part;
    }
    // A voice that lost this channel earlier (its sound ran out) lets go of it.
    if (VoiceId old = channelOwner_[channel]; old != 0 && old != id)
        if (auto o = voices_.find(old); o != voices_.end()) {
            o->second.channel = -1;
            if (o->second.part) Mix_FreeChunk(o->second.part);
            o->second.part = nullptr;
            o->second.rotated.clear();
        }
    Mix_Volume(channel, mixerVolume(v.volume));
    if (Mix_PlayChannel(channel, chunk, v.loop ? -1 : 0) < 0) {
        if (v.part) Mix_FreeChunk(v.part);
        v.part = nullptr;
        v.rotated.clear();
        return;
    }
    channelOwner_[channel] = id;
    v.channel = channel;
    v.channelLoops = v.loop;
    if (v.paused || allPaused_) Mix_Pause(channel);
}

VoiceId SdlAudioOutput::play(ClipId clip, float volume, bool loop, double startAt) {
    if (!clips_.count(clip)) return 0;
    VoiceId id = next_++;
    Voice& v = voices_[id];
    v.clip = clip;
    v.volume = volume;
    v.loop = loop;
    v.position = std::max(0.0, startAt);
    double length = clipLength(clip);
    if (loop && length > 0) v.position = std::fmod(v.position, length);
    // While the whole output is paused the sound starts on resume.
    if (!allPaused_) startChannel(id, v);
    return id;
}

void SdlAudioOutput::stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    releaseChannel(voice, it->second);
    voices_.erase(it);
}

void SdlAudioOutput::pause(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.paused = true;
    if (ownsChannel(voice, it->second)) Mix_Pause(it->second.channel);
}

void SdlAudioOutput::resume(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !it->second.paused) return;
    Voice& v = it->second;
    v.paused = false;
    if (allPaused_) return;
    if (ownsChannel(voice, v) && Mix_Playing(v.channel)) Mix_Resume(v.channel);
    else startChannel(voice, v);
}

void SdlAudioOutput::setVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    if (ownsChannel(voice, it->second)) Mix_Volume(it->second.channel, mixerVolume(volume));
}

void SdlAudioOutput::setLoop(VoiceId voice, bool loop) {
    // The channel keeps its current pass; the clock decides at the clip's end
    // whether the voice ends (its channel is halted) or wraps (and restarts
    // the channel on repeat if it was not repeating).
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

double SdlAudioOutput::position(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0 : it->second.position;
}

void SdlAudioOutput::advance(double secondsPassed) {
    if (allPaused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        VoiceStep step = v.paused ? VoiceStep::Running
                                  : stepVoice(v.position, clipLength(v.clip), v.loop, secondsPassed);
        if (step == VoiceStep::Ended) {
            releaseChannel(it->first, v);
            it = voices_.erase(it);
            continue;
        }
        // A wrapped voice whose channel plays its chunk once (loop was
        // switched on while it played) sounds on from the wrapped position.
        if (step == VoiceStep::Wrapped && !(ownsChannel(it->first, v) && v.channelLoops && Mix_Playing(v.channel)))
            startChannel(it->first, v);
        ++it;
    }
}

void SdlAudioOutput::pauseAll(bool paused) {
    if (allPaused_ == paused) return;
    allPaused_ = paused;
    for (auto& [id, v] : voices_) {
        if (paused) {
            if (ownsChannel(id, v)) Mix_Pause(v.channel);
        } else if (!v.paused) {
            if (ownsChannel(id, v) && Mix_Playing(v.channel)) Mix_Resume(v.channel);
            else startChannel(id, v);
        }
    }
}

}  // namespace platform
