// AudioOutput: the device's mixer. Clips are decoded once from their file
// bytes (WAV, OGG); voices are playing instances of a clip, many at once.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

using ClipId = int;   // 0 = none
using VoiceId = int;  // 0 = none

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual ClipId loadClip(const std::vector<std::uint8_t>& fileBytes, std::string& error) = 0;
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
