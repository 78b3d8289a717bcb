// SettingsManager: opens and closes the screen's settings popup; bound to the
// screen's settings button and the popup's close control.
//
// Scene fields: settingsPopUp (the SettingsPopUp of the same screen).
#pragma once
#include "core/panel.h"
#include "engine/behaviour.h"
#include "engine/fields.h"
#include "popups/settings_pop_up.h"

namespace popups {

class SettingsManager : public engine::Behaviour, public core::Panel {
public:
    engine::ComponentRef<SettingsPopUp> settingsPopUp;

    void visitFields(engine::FieldVisitor& v) override { v.field("settingsPopUp", settingsPopUp); }

    void PanelAc() override {
        if (auto* popup = settingsPopUp.get()) popup->PanelAc();
    }
    void PanelKapat() override {
        if (auto* popup = settingsPopUp.get()) popup->PanelKapat();
    }
};

}  // namespace popups
