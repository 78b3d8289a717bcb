// OyundanCikisManager: owns the two exit popups and picks one. When its
// screen starts it makes the offline popup, then the online one, from their
// templates under its own object (the templates are expected to be inactive).
// PanelAc opens the online popup when GameInfo::internetVar() is set, else
// the offline one; PanelKapat closes the online popup if it is open, else the
// offline one. Found by the object name "OyundanCikisManager".
//
// Scene fields: oyundanCikisPopUpInternetli, oyundanCikisPopUp (templates).
#pragma once
#include "core/panel.h"
#include "engine/behaviour.h"
#include "engine/fields.h"
#include "popups/oyundan_cikis_pop_up.h"
#include "popups/oyundan_cikis_pop_up_internetli.h"
#include "popups/popup_instance.h"

namespace popups {

class OyundanCikisManager : public engine::Behaviour, public core::Panel {
public:
    engine::TemplateRef oyundanCikisPopUpInternetli;
    engine::TemplateRef oyundanCikisPopUp;

    void visitFields(engine::FieldVisitor& v) override {
        v.field("oyundanCikisPopUpInternetli", oyundanCikisPopUpInternetli);
        v.field("oyundanCikisPopUp", oyundanCikisPopUp);
    }
    void start() override {
        offline();
        online();
    }

    void PanelAc() override;
    void PanelKapat() override;

    // The instances (made on first use), or nullptr.
    OyundanCikisPopUp* offline() { return offline_.get(oyundanCikisPopUp, object(), "OyundanCikisPopUp"); }
    OyundanCikisPopUpInternetli* online() {
        return online_.get(oyundanCikisPopUpInternetli, object(), "OyundanCikisPopUpInternetli");
    }

private:
    PopupInstance<OyundanCikisPopUp> offline_;
    PopupInstance<OyundanCikisPopUpInternetli> online_;
};

}  // namespace popups
