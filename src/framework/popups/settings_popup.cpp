/*
 * Ties two toggle sliders to the sound manager: start() first copies the manager's state into
 * them, then subscribes so that later flips are written back.
 */
#include "framework/popups/settings_popup.h"

#include "framework/sound/sound_manager.h"

namespace Quillon {

void SettingsPopup::visitFields(engine::FieldVisitor& v) {
    Popup::visitFields(v);
    v.field("musicToggle", musicToggle);
    v.field("soundToggle", soundToggle);
}

void SettingsPopup::start() {
    SoundManager* sounds = SoundManager::Instance();
    if (!sounds) return;
    ToggleSlider* music = musicToggle.get();
    ToggleSlider* sound = soundToggle.get();
    // Both sliders get their state before the subscriptions below exist, so this first setting
    // cannot call back into the manager.
    if (music) music->SetToggle(sounds->IsMusicOn(), false);
    if (sound) sound->SetToggle(sounds->IsSoundEffectsOn(), false);
    auto toggle = [](SoundType type) {
        return [type](bool isOn) {
            if (SoundManager* s = SoundManager::Instance()) s->SetSoundTypeOnOff(type, isOn);
        };
    };
    if (music) music_ = music->OnValueChanged.subscribe(toggle(SoundType::Music));
    if (sound) sound_ = sound->OnValueChanged.subscribe(toggle(SoundType::SoundEffect));
}

}  // namespace Quillon
