// SettingsPopUp: the settings popup with its two switches, music and long
// sound. Opening and closing activate and deactivate `kendisi` and keep
// GameInfo::SettingsPopUpAcik() in step; opening an open popup or closing a
// closed one does nothing.
//
// Each switch action flips the stored value (GameInfo's
// MusicOpenCloseKaydiOlustur / LongSoundOpenCloseKaydiOlustur) rather than
// setting it, and shows its pair of on/off objects accordingly. The scene
// offers musicAc on the control shown while music is off and musicKapat on
// the one shown while it is on (likewise for long sound), so the pictures and
// the stored value stay in step. The music actions also start or pause the
// screen's music through musicScript, when there is one.
//
// Scene fields: kendisi, settingsPopUpPanel, musicOn, musicOf, longSoundOn,
// longSoundOf, musicScript.
#pragma once
#include "core/panel.h"
#include "core/screen_music.h"
#include "engine/behaviour.h"
#include "engine/fields.h"

namespace popups {

class SettingsPopUp : public engine::Behaviour, public core::Panel {
public:
    engine::Ref<engine::Object> kendisi;
    engine::Ref<engine::Object> settingsPopUpPanel;
    engine::Ref<engine::Object> musicOn;
    engine::Ref<engine::Object> musicOf;
    engine::Ref<engine::Object> longSoundOn;
    engine::Ref<engine::Object> longSoundOf;
    engine::ComponentRef<core::ScreenMusic> musicScript;  // the screen's MusicScript

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;

    void PanelAc() override;
    void PanelKapat() override;
    void musicAc();
    void musicKapat();
    void longSoundAc();
    void longSoundKapat();
};

}  // namespace popups
