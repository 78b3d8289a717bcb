// SilentAudioOutput: an AudioOutput that plays nothing but keeps every
// voice's position on the engine clock, so tests can ask what is playing.
// WAV and Ogg Vorbis clips (their length is read from the file, nothing is decoded).
#pragma once
#include <map>

#include "platform/devices/audio_output.h"

namespace platform {

class SilentAudioOutput : public AudioOutput {
public:
    SilentAudioOutput() = default;
    // Standing in for a sound device that did not open, for that reason.
    explicit SilentAudioOutput(std::string reason) : reason_(std::move(reason)) {}

    ClipId loadClip(const std::vector<std::uint8_t>& fileBytes, std::string& error) override;
    void releaseClip(ClipId clip) override;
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
    std::string description() const override {
        return "silent output (keeps time, plays nothing)" + (reason_.empty() ? "" : ": " + reason_);
    }

    struct Voice {
        ClipId clip;
        double position;
        float volume;
        bool loop;
        bool paused = false;
    };
    // For tests: how many voices are sounding, how often play() was called,
    // and what each voice was told (a voice is gone once it is over).
    std::size_t activeVoices() const { return voices_.size(); }
    const Voice* voice(VoiceId id) const {
        auto it = voices_.find(id);
        return it == voices_.end() ? nullptr : &it->second;
    }
    const std::map<VoiceId, Voice>& voices() const { return voices_; }
    int playCount = 0;

private:
    std::map<ClipId, double> clips_;  // length in seconds
    std::map<VoiceId, Voice> voices_;
    int next_ = 1;
    bool allPaused_ = false;
    std::string reason_;
};

}  // namespace platform
