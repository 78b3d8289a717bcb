/*
 * Subscribes to the click of the button on the same object in awake and holds that subscription
 * until onDestroy.
 */
#include "framework/sound/button_sound.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/controls/button.h"
#include "framework/sound/sound_manager.h"

namespace Quillon {

void ButtonSound::visitFields(engine::FieldVisitor& v) { v.field("soundId", soundId); }

void ButtonSound::awake() {
    auto* button = object().getComponent<engine::Button>();
    if (!button) {
        engine::log::warning("[ButtonSound] No button on '{}'", object().path());
        return;
    }
    click_ = button->onClick.subscribe([this] {
        if (SoundManager::Exists()) SoundManager::Instance()->Play(soundId, false, 0);
    });
}

// The callback captures this, so it must not be left to run after the behaviour.
void ButtonSound::onDestroy() { click_.reset(); }

}  // namespace Quillon
