// SettingsPopup: the coloring book's settings popup, with one switch for the
// music and one for the sound effects of the SoundManager.
//
//   { "type": "framework.SettingsPopup", "musicToggle": {"ref": "./Music"}, "soundToggle": {"ref": "./Sound"} }
//
// When it starts (the first time it is shown) it sets both switches to the
// sound manager's state without sliding them; from then on flipping a switch
// turns that kind of sound on or off.
#pragma once
#include "engine/fields.h"
#include "framework/popups/popup.h"
#include "framework/widgets/toggle_slider.h"
#include "platform/support/listener_list.h"

namespace Quillon {

class SettingsPopup : public Popup {
public:
    engine::ComponentRef<ToggleSlider> musicToggle;
    engine::ComponentRef<ToggleSlider> soundToggle;

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;

private:
    platform::Subscription music_;
    platform::Subscription sound_;
};

}  // namespace Quillon
