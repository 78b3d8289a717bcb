/*
 * Picks a track for the chosen character at start and keeps it looping by polling in update. The
 * two share musicGerekli, which says whether music is wanted, and the music reference, which stays
 * empty until a source has been made.
 */
#include "soundtest/music_play.h"

#include <string>

#include "core/game_info.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "soundtest/list_choice.h"
#include "soundtest/selected_character.h"

namespace soundtest {

void MusicPlay::visitFields(engine::FieldVisitor& v) {
    v.field("musicGerekli", musicGerekli);
    v.field("musicNumarasi", musicNumarasi);
}

void MusicPlay::start() {
    const core::KarakterBilgi* k = selectedCharacter();
    if (!k) return;
    const auto& tracks = k->MusicNumaralari;
    engine::Random rng = engine::Runtime::current().newClockSeededRandom();
    auto i = chooseIndex(tracks.size(), rng);
    // An empty list ends the set-up without a source; update then finds either musicGerekli false
    // or an empty reference, so nothing plays.
    if (!i) {
        engine::log::error("character {} has no music track", k->ResimNo);
        return;
    }
    musicNumarasi = tracks[*i];

    // The switch can only turn the flag on; a value of true set in the scene survives a switch
    // that is off.
    if (core::GameInfo::MusicOpenCloseBilgisi() == 1) musicGerekli = true;
    if (!musicGerekli) return;
    auto* source = object().addComponent<engine::AudioSource>();
    source->setClipPath(kMusicFolder + std::to_string(musicNumarasi));
    source->play();
    music = source->ref<engine::AudioSource>();
}

void MusicPlay::update() {
    if (!musicGerekli) {
        setEnabled(false);
        return;
    }
    engine::AudioSource* source = music.get();
    if (source && !source->isPlaying()) source->play();
}

}  // namespace soundtest
