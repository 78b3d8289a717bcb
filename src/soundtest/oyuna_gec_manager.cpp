/*
 * Forwards open and close calls to the popup that oyunaGecPop refers to, keeping no open state of
 * its own.
 */
#include "soundtest/oyuna_gec_manager.h"

namespace soundtest {

void OyunaGecManager::visitFields(engine::FieldVisitor& v) { v.field("oyunaGecPop", oyunaGecPop); }

void OyunaGecManager::PanelAc() {
    if (OyunaGecPopUp* popup = oyunaGecPop.get()) popup->PanelAc();
}

void OyunaGecManager::PanelKapat() {
    if (OyunaGecPopUp* popup = oyunaGecPop.get()) popup->PanelKapat();
}

}  // namespace soundtest
