// AudioOutput: the device's mixer. Clips are decoded once from their file
// bytes (WAV, OGG); voices are playing instances of a clip, many at once.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

using ClipId = int;   // 0 = none
using VoiceId = int;  // 0 = none

// A clip's samples decoded off the main thread, not yet a clip of the mixer.
class DecodedClip {
public:
    virtual ~DecodedClip() = default;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual ClipId loadClip(const std::vector<std::uint8_t>& fileBytes, std::string& error) = 0;
    // loadClip() in two steps, so the decoding can run on a worker thread:
    // decodeClip() on any thread (nullptr with loadClip()'s error when the
    // bytes cannot be decoded), then addClip() on the main thread. An output
    // that decodes nothing worth moving answers false to decodesOffThread()
    // and is only ever given loadClip().
    virtual bool decodesOffThread() const { return false; }
    virtual std::unique_ptr<DecodedClip> decodeClip(const std::vector<std::uint8_t>& fileBytes, std::string& error) {
        error = "this output decodes clips on the main thread only";
        (void)fileBytes;
        return nullptr;
    }
    virtual ClipId addClip(std::unique_ptr<DecodedClip> decoded) {
        (void)decoded;
        return 0;
    }
    virtual void releaseClip(ClipId clip) = 0;
    virtual double clipLength(ClipId clip) const = 0;  // seconds

    // Starts a voice at a position (seconds) into the clip.
    virtual VoiceId play(ClipId clip, float volume, bool loop, double startAt) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void pause(VoiceId voice) = 0;
    virtual void resume(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void setLoop(VoiceId voice, bool loop) = 0;
    virtual bool playing(VoiceId voice) const = 0;  // false once finished or stopped (true while paused)
    virtual double position(VoiceId voice) const = 0;
    // Advances the clock that voices are timed by (the engine's unscaled frame time).
    virtual void advance(double seconds) = 0;
    // The whole output, e.g. while the app is paused.
    virtual void pauseAll(bool paused) = 0;
    // What plays the sound, for the log (device, driver and format).
    virtual std::string description() const { return "audio output"; }
};

}  // namespace platform
