// AudioSource: plays one audio clip on the device's mixer, as a behaviour of
// an object. Many sources may sound at once, each with its own voice.
//
//   auto* s = object.addComponent<engine::AudioSource>();
//   s->setClipPath("0_Sounds/KarakterSesleri/5");   // or setClip(clip)
//   s->play();                                      // again: restarts from the beginning
//   if (!s->isPlaying()) ...                        // polled every frame
//
// Scene fields: "clip" (resource path), "volume" (0..1), "loop", "mute",
// "playOnAwake" (off unless the scene says so: then the source plays each
// time it becomes active and enabled).
//
// Time runs on the engine clock (see platform/devices/audio_output.h): isPlaying()
// turns false in the first frame that starts after the clip's end. A source
// whose object is switched off or destroyed, or that is disabled, stops.
// isPlaying() is also true while a playDelayed() start is pending, so code
// that removes finished sources keeps a delayed one.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/assets.h"
#include "engine/behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    void visitFields(FieldVisitor& v) override;
    void describe(nlohmann::json& out) const override;

    // The clip. Assigning one stops what the source is playing.
    void setClip(std::shared_ptr<AudioClip> clip);
    void setClipPath(const std::string& path);
    const std::string& clipPath() const { return clipPath_; }
    // The clip, loaded from the path on first use; nullptr when there is none.
    std::shared_ptr<AudioClip> clip();
    // Seconds; 0 without a playable clip.
    double clipLength();

    // Starts the clip from the set time (0 unless setTime() was called while
    // stopped); a clip that is playing or paused restarts.
    void play();
    // Starts after that many seconds of the engine's unscaled clock; app
    // pauses and pause() hold the countdown.
    void playDelayed(double seconds);
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const;
    bool isPaused() const { return paused_ && (voiceLive() || delay_.has_value()); }

    // Playback position in seconds. Setting it while playing jumps there;
    // while stopped it is where the next play() starts.
    double time() const;
    void setTime(double seconds);

    float volume() const { return volume_; }
    void setVolume(float volume);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool playOnAwake = false;

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    bool voiceLive() const;
    float effectiveVolume() const;
    void startVoice(double at);
    void stopVoice();

    std::string clipPath_;
    std::shared_ptr<AudioClip> clip_;
    bool clipResolved_ = false;  // the path was tried (a missing file is reported once)
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    platform::VoiceId voice_ = 0;
    bool paused_ = false;
    double startTime_ = 0;
    std::optional<double> delay_;  // seconds left before a delayed start
    double delayStamp_ = 0;        // unscaled time the countdown was last brought up to date
};

}  // namespace engine
