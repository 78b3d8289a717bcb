/*
 * Shows and hides the settings popup and carries out its two switches. A flag in GameInfo, not the
 * root's active state, decides whether a panel call acts. A switch call changes the picture pair
 * first, then the stored setting, and for music the player last.
 */
#include "popups/settings_pop_up.h"

#include "core/game_info.h"
#include "core/visibility.h"
#include "engine/object.h"

namespace popups {

using core::GameInfo;
using core::showOneOf;

void SettingsPopUp::visitFields(engine::FieldVisitor& v) {
    v.field("kendisi", kendisi);
    v.field("settingsPopUpPanel", settingsPopUpPanel);
    v.field("musicOn", musicOn);
    v.field("musicOf", musicOf);
    v.field("longSoundOn", longSoundOn);
    v.field("longSoundOf", longSoundOf);
    v.field("musicScript", musicScript);
}

void SettingsPopUp::start() { GameInfo::PrintFrameRate("SettingsPopUp-Start"); }

void SettingsPopUp::PanelAc() {
    engine::Object* root = kendisi.get();
    // Returning before the flag is touched means a popup without a root is never flagged open.
    if (!root || GameInfo::SettingsPopUpAcik()) return;
    root->setActive(true);
    GameInfo::SettingsPopUpAcik() = true;
}

void SettingsPopUp::PanelKapat() {
    engine::Object* root = kendisi.get();
    if (!root || !GameInfo::SettingsPopUpAcik()) return;
    root->setActive(false);
    GameInfo::SettingsPopUpAcik() = false;
}

void SettingsPopUp::musicAc() {
    showOneOf(musicOn, musicOf, true);
    GameInfo::MusicOpenCloseKaydiOlustur(true);
    if (auto* music = musicScript.get()) music->PlayMusic();
}

void SettingsPopUp::musicKapat() {
    showOneOf(musicOn, musicOf, false);
    // True here as in musicAc, since the call flips the stored value: two musicKapat calls in a
    // row would flip it back while the off picture stays.
    GameInfo::MusicOpenCloseKaydiOlustur(true);
    if (auto* music = musicScript.get()) music->PauseMusic();
}

void SettingsPopUp::longSoundAc() {
    showOneOf(longSoundOn, longSoundOf, true);
    GameInfo::LongSoundOpenCloseKaydiOlustur(true);
}

void SettingsPopUp::longSoundKapat() {
    showOneOf(longSoundOn, longSoundOf, false);
    GameInfo::LongSoundOpenCloseKaydiOlustur(true);
}

}  // namespace popups
