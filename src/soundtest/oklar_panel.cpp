/*
 * Prepares the voice clips of the chosen character at start and hands out their sources by button
 * number. Nothing is played here: callers take a source from sourceFor.
 */
#include "soundtest/oklar_panel.h"

#include <string>

#include "core/game_info.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "soundtest/list_choice.h"
#include "soundtest/selected_character.h"

namespace soundtest {

void OklarPanel::start() {
    const core::KarakterBilgi* k = selectedCharacter();
    if (!k) return;
    engine::Random rng = newGenerator ? newGenerator() : engine::Runtime::current().newClockSeededRandom();
    start_ = soundSetStart(k->SesBaslangicNumaralari, core::GameInfo::ToplamFarkliSesAdedi(), rng);
    audioSounds.clear();
    for (int j = 0; j < kArrowCount; ++j) {
        auto* source = object().addComponent<engine::AudioSource>();
        // A start of 5 gives the four sources clips 5, 6, 7 and 8, in button order.
        source->setClipPath(kClipFolder + std::to_string(start_ + j));
        audioSounds.push_back(source->ref<engine::AudioSource>());
    }
}

engine::AudioSource* OklarPanel::sourceFor(int butonNumber) const {
    // Button numbers count from 1, the list from 0. Before start the list is empty, so every
    // number gives nullptr.
    if (butonNumber < 1 || butonNumber > static_cast<int>(audioSounds.size())) return nullptr;
    return audioSounds[butonNumber - 1].get();
}

}  // namespace soundtest
