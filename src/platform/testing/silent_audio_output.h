// SilentAudioOutput: an AudioOutput that plays nothing but keeps every
// voice's position on the engine clock, so tests can ask what is playing.
// WAV clips only (their length is read from the file).
#pragma once
#include <map>

#include "platform/audio_output.h"

namespace platform {

class SilentAudioOutput : public AudioOutput {
public:
    ClipId loadClip(const std::vector<std::uint8_t>& fileBytes, std::string& error) override;
    void releaseClip(ClipId clip) override { clips_.erase(clip); }
    double clipLength(ClipId clip) const override;
    VoiceId play(ClipId clip, float volume, bool loop, double startAt) override;
    void stop(VoiceId voice) override { voices_.erase(voice); }
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    void setLoop(VoiceId voice, bool loop) override;
    bool playing(VoiceId voice) const override { return voices_.count(voice) > 0; }
    double position(VoiceId voice) const override;
    void advance(double seconds) override;
    void pauseAll(bool paused) override { allPaused_ = paused; }

    // For tests: how many voices are sounding, and how often play() was called.
    std::size_t activeVoices() const { return voices_.size(); }
    int playCount = 0;

private:
    struct Voice {
        ClipId clip;
        double position;
        float volume;
        bool loop;
        bool paused = false;
    };
    std::map<ClipId, double> clips_;  // length in seconds
    std::map<VoiceId, Voice> voices_;
    int next_ = 1;
    bool allPaused_ = false;
};

}  // namespace platform
