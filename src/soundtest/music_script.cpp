/*
 * Applies the music switch to an audio source owned by another object. The source is looked up
 * again on each call, and a missing manager or source makes the call do nothing.
 */
#include "soundtest/music_script.h"

#include "core/game_info.h"
#include "engine/object.h"

namespace soundtest {

engine::AudioSource* MusicScript::source() const {
    engine::Object* manager = theManager.get();
    return manager ? manager->getComponent<engine::AudioSource>() : nullptr;
}

void MusicScript::awake() {
    if (core::GameInfo::MusicOpenCloseBilgisi() == 1) PlayMusic();
    else PauseMusic();
}

void MusicScript::PlayMusic() {
    engine::AudioSource* s = source();
    if (!s) return;
    // Paused is tested first so that such a source resumes instead of going through play().
    if (s->isPaused()) s->unPause();
    else if (!s->isPlaying()) s->play();
}

void MusicScript::PauseMusic() {
    if (engine::AudioSource* s = source()) s->pause();
}

}  // namespace soundtest
