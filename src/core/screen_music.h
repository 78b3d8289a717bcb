// ScreenMusic: a behaviour that plays a screen's music, as other screens'
// behaviours control it (the settings popup starts or pauses it when the
// music switch changes). soundtest::MusicScript is the one in the scenes; a
// scene gives it to the popup as a component reference of this type.
//
//   engine::ComponentRef<core::ScreenMusic> music;   // a scene field
//   if (auto* m = music.get()) m->PauseMusic();
#pragma once
#include "engine/behaviour.h"

namespace core {

class ScreenMusic : public engine::Behaviour {
public:
    // Resumes paused music, starts stopped music; playing music goes on.
    virtual void PlayMusic() = 0;
    virtual void PauseMusic() = 0;
};

}  // namespace core
