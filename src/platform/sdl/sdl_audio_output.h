// SdlAudioOutput: the AudioOutput of the desktop and headless backends, on
// SDL_mixer (44.1 kHz stereo, 32 mixing channels to start, more on demand).
//
//   std::string error;
//   auto out = platform::SdlAudioOutput::open(error);   // nullptr: no device
//   ClipId c = out->loadClip(wavBytes, error);
//   VoiceId v = out->play(c, 1.f, false, 0.0);
//   out->advance(frameSeconds);                        // once a frame
//
// Timing follows the engine clock, not the sound card: a voice's position
// grows by what advance() is given, and playing() turns false once that
// position passes the clip's end (for a voice that does not loop). The mixer
// channel is the sound of the voice; when the engine clock says a voice is
// over its channel is halted, and when the channel runs out first the voice
// still counts as playing until the clock reaches the end. So a --fixed-step
// run, which may run faster than real time, sees the same playing() answers on
// every machine, with or without a sound card.
//
// A start position is played by handing the mixer a chunk that begins at that
// sample of the clip (the clip's own samples, no copy); a looping voice that
// starts part-way plays a rotated copy (start..end, then 0..start) on repeat,
// so its later passes run over the whole clip without a gap.
//
// One instance at a time (it owns the process's SDL_mixer device).
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/devices/audio_output.h"

struct Mix_Chunk;

namespace platform {

class SdlAudioOutput : public AudioOutput {
public:
    // The format the device was opened with.
    struct DeviceSpec {
        int frequency = 0;
        int channels = 0;        // 2: stereo
        int bytesPerSample = 0;  // of one channel
        int mixingChannels = 0;  // voices that can sound at once (grows on demand)
        std::string driver;
    };

    // Opens the default audio device; nullptr with the reason when none opens.
    static std::unique_ptr<SdlAudioOutput> open(std::string& error);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    ClipId loadClip(const std::vector<std::uint8_t>& fileBytes, std::string& error) override;
    // The mixer converts a whole clip to the device format when it loads it
    // (an Ogg is decoded in full): worth a worker thread.
    bool decodesOffThread() const override { return true; }
    std::unique_ptr<DecodedClip> decodeClip(const std::vector<std::uint8_t>& fileBytes, std::string& error) override;
    ClipId addClip(std::unique_ptr<DecodedClip> decoded) override;
    void releaseClip(ClipId clip) override;
    double clipLength(ClipId clip) const override;
    VoiceId play(ClipId clip, float volume, bool loop, double startAt) override;
    void stop(VoiceId voice) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    void setLoop(VoiceId voice, bool loop) override;
    bool playing(VoiceId voice) const override { return voices_.count(voice) > 0; }
    double position(VoiceId voice) const override;
    void advance(double seconds) override;
    void pauseAll(bool paused) override;
    std::string description() const override;

    const DeviceSpec& spec() const { return spec_; }
    // Sample frames (one sample per channel) of a loaded clip, in the device format.
    std::size_t clipFrames(ClipId clip) const;
    // Whether the mixer is sounding this voice right now (false while its
    // channel has run out ahead of the engine clock, or while paused by pauseAll).
    bool sounding(VoiceId voice) const;

private:
    SdlAudioOutput() = default;

    struct Clip {
        Mix_Chunk* chunk = nullptr;
        std::size_t frames = 0;
    };
    struct Voice {
        ClipId clip = 0;
        double position = 0;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        int channel = -1;                   // the mixer channel, while this voice owns it
        bool channelLoops = false;          // the channel repeats its chunk
        Mix_Chunk* part = nullptr;          // a chunk made for a start offset (freed with the channel)
        std::vector<std::uint8_t> rotated;  // samples of a looping voice started part-way
    };

    double seconds(std::size_t frames) const { return spec_.frequency > 0 ? double(frames) / spec_.frequency : 0.0; }
    bool ownsChannel(VoiceId id, const Voice& v) const;
    // Starts the voice's sound at its current position on a free channel.
    void startChannel(VoiceId id, Voice& v);
    // Halts the voice's channel (if it still owns it) and frees its chunk.
    void releaseChannel(VoiceId id, Voice& v);
    int freeChannel();
    static int mixerVolume(float volume);

    DeviceSpec spec_;
    int frameBytes_ = 0;
    std::map<ClipId, Clip> clips_;
    std::map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelOwner_;
    int next_ = 1;
    bool allPaused_ = false;
};

}  // namespace platform
