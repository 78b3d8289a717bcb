// MusicScript: the music of the screens other than the play screen, played by
// the audio source of `theManager`. When it wakes it plays that source if the
// music switch is on (GameInfo::MusicOpenCloseBilgisi() == 1) and pauses it
// otherwise; the settings popup calls PlayMusic / PauseMusic when the switch
// changes.
//
// Scene fields: theManager.
#pragma once
#include "core/screen_music.h"
#include "engine/audio/audio_source.h"

namespace soundtest {

class MusicScript : public core::ScreenMusic {
public:
    engine::Ref<engine::Object> theManager;

    void visitFields(engine::FieldVisitor& v) override { v.field("theManager", theManager); }
    void awake() override;

    // Resumes a paused source, starts a stopped one; a playing one goes on.
    void PlayMusic() override;
    void PauseMusic() override;

private:
    engine::AudioSource* source() const;
};

}  // namespace soundtest
