// SoundManager: plays the configured sounds by id, each on its own child
// object "sound_" + id with an AudioSource, under two switches (music, sound
// effects) kept in the save file's "sound_manager" section.
//
//   { "type": "framework.SoundManager", "soundInfos": [
//       { "id": "region-colored", "audioClip": "0_Sounds/Framework/region-colored", "clipVolume": 0.8 },
//       { "id": "music", "audioClip": "0_Sounds/Framework/music", "type": "Music", "playAndLoopOnStart": true } ] }
//
//   if (Quillon::SoundManager::Exists()) Quillon::SoundManager::Instance()->Play("hint-used");
//   sounds->SetSoundTypeOnOff(Quillon::SoundType::Music, false);   // stops every music sound
//
// One-shot sounds are removed in the first frame after they end; looping ones
// only by Stop or by turning their switch off. Turning a switch on starts its
// playAndLoopOnStart sounds again. Both switches are on until a save says
// otherwise. The sounds end with the manager's object.
#pragma once
#include <string>
#include <vector>

#include "engine/handle.h"
#include "framework/save/saveable.h"
#include "framework/singleton/singleton_component.h"

namespace engine {
class AudioSource;
}

namespace Quillon {

enum class SoundType { SoundEffect = 0, Music = 1 };

class SoundManager : public SingletonComponent<SoundManager>, public ISaveable {
public:
    struct SoundInfo {
        std::string id;
        std::string audioClip;  // resource path of the clip
        SoundType type = SoundType::SoundEffect;
        bool playAndLoopOnStart = false;
        float clipVolume = 1;  // 0..1

        void visitFields(engine::FieldVisitor& v);
    };

    struct PlayingSound {
        SoundInfo soundInfo;
        engine::Ref<engine::AudioSource> audioSource;
    };

    // The configured sounds, given in the scene.
    std::vector<SoundInfo> soundInfos;

    bool IsMusicOn() const { return isMusicOn_; }
    bool IsSoundEffectsOn() const { return isSoundEffectsOn_; }

    std::string SaveId() const override { return "sound_manager"; }
    SaveMap Save() override;
    // The switches from the save section; false (both on) when there is none.
    bool LoadSave();

    void Play(const std::string& id) { Play(id, false, 0); }
    // Starts a new instance of the sound (after playDelay seconds when > 0),
    // unless its switch is off.
    void Play(const std::string& id, bool loop, float playDelay);
    // Stops every instance with the id, or of the type.
    void Stop(const std::string& id);
    void Stop(SoundType type);
    void SetSoundTypeOnOff(SoundType type, bool isOn);

    // What is sounding now (one-shot, looping).
    const std::vector<PlayingSound>& playing() const { return playingAudioSources; }
    const std::vector<PlayingSound>& looping() const { return loopingAudioSources; }

    void visitFields(engine::FieldVisitor& v) override;
    void awake() override;
    void start() override;
    void update() override;

private:
    const SoundInfo* FindInfo(const std::string& id) const;
    bool IsOn(SoundType type) const;
    template <class Match>
    void StopWhere(Match match);

    std::vector<PlayingSound> playingAudioSources;
    std::vector<PlayingSound> loopingAudioSources;
    bool isMusicOn_ = true;
    bool isSoundEffectsOn_ = true;
};

}  // namespace Quillon
