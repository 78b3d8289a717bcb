/*
 * Keeps one fixed track going by polling: start creates the source and stores a reference, and
 * update replays it once it stops.
 */
#include "soundtest/music_deneme.h"

#include "engine/object.h"

namespace soundtest {

void MusicDeneme::start() {
    auto* source = object().addComponent<engine::AudioSource>();
    source->setClipPath(kTrack);
    source->play();
    music = source->ref<engine::AudioSource>();
}

void MusicDeneme::update() {
    engine::AudioSource* source = music.get();
    if (source && !source->isPlaying()) source->play();
}

}  // namespace soundtest
