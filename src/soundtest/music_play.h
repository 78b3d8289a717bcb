// MusicPlay: the play screen's music. When it starts it chooses the track
// musicNumarasi from the chosen character's music list (the only one, or one
// drawn with a new clock-seeded generator). With the music switch on
// (GameInfo::MusicOpenCloseBilgisi() == 1), or musicGerekli already set in
// the scene, it adds an audio source playing "0_Sounds/Music/<track>" and
// starts it again whenever it has ended, for as long as the screen is shown.
// Otherwise no source is made and the behaviour switches itself off in its
// first frame. The switch is read only here: changing it on this screen
// takes effect on the next visit.
//
// Scene fields: musicGerekli (false), musicNumarasi.
#pragma once
#include "engine/audio/audio_source.h"
#include "engine/behaviour.h"

namespace soundtest {

class MusicPlay : public engine::Behaviour {
public:
    static constexpr const char* kMusicFolder = "0_Sounds/Music/";

    engine::Ref<engine::AudioSource> music;
    bool musicGerekli = false;
    int musicNumarasi = 0;

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;
    void update() override;
};

}  // namespace soundtest
