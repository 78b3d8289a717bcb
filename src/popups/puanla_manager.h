// PuanlaManager: owns the screen's rate-us popup. When the screen starts it
// makes the popup from its template (field puanlaPopUp) under its own object
// and hides it at once; PanelAc / PanelKapat forward to the popup. Found by
// the object name "PuanlaManager" (the back key) or through the character
// list's puanlaManager field.
#pragma once
#include "core/panel.h"
#include "engine/behaviour.h"
#include "engine/fields.h"
#include "popups/popup_instance.h"
#include "popups/puanla_pop_up.h"

namespace popups {

class PuanlaManager : public engine::Behaviour, public core::Panel {
public:
    engine::TemplateRef puanlaPopUp;

    void visitFields(engine::FieldVisitor& v) override { v.field("puanlaPopUp", puanlaPopUp); }
    void start() override { popUp(); }

    void PanelAc() override {
        if (auto* p = popUp()) p->PanelAc();
    }
    void PanelKapat() override {
        if (auto* p = popUp()) p->PanelKapat();
    }
    // The popup instance (made on first use, then hidden), or nullptr.
    PuanlaPopUp* popUp() {
        bool first = !popUp_.get();
        PuanlaPopUp* p = popUp_.get(puanlaPopUp, object(), "PuanlaPopUp");
        if (p && first) p->PanelKapatForce();
        return p;
    }

private:
    PopupInstance<PuanlaPopUp> popUp_;
};

}  // namespace popups
