// OyunaGecManager: the scene object "OyunaGecManager" through which the
// character buttons and the back key open and close the go-to-game popup.
//
//   { "name": "OyunaGecManager", "components": [{"type": "OyunaGecManager", "oyunaGecPop": {"ref": "OyunaGecPopUp"}}] }
//   if (auto* p = core::findPanel("OyunaGecManager")) p->PanelAc();
#pragma once
#include "core/panel.h"
#include "engine/behaviour.h"
#include "engine/fields.h"
#include "soundtest/oyuna_gec_pop_up.h"

namespace soundtest {

class OyunaGecManager : public engine::Behaviour, public core::Panel {
public:
    engine::ComponentRef<OyunaGecPopUp> oyunaGecPop;

    void visitFields(engine::FieldVisitor& v) override;
    // Both do nothing when the popup is missing.
    void PanelAc() override;
    void PanelKapat() override;
};

}  // namespace soundtest
