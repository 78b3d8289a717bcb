/*
 * Hands the popup's object references to a field visitor by name, asks the runtime to quit on
 * Android, and passes label changes on to setLabel().
 */
#include "popups/exit_pop_up_base.h"

#include "core/game_info.h"
#include "engine/runtime.h"
#include "popups/pop_up_text.h"

namespace popups {

void ExitPopUpBase::visitFields(engine::FieldVisitor& v) {
    // Names and order match the scene field list in the header; keep the two in step.
    v.field("kendisi", kendisi);
    v.field("panelArkaPlan", panelArkaPlan);
    v.field("oyunuKapatBaslik", oyunuKapatBaslik);
    v.field("oyunuKapatAciklama", oyunuKapatAciklama);
    v.field("evetButon", evetButon);
    v.field("evetButonText", evetButonText);
    v.field("hayirButon", hayirButon);
    v.field("hayirButonText", hayirButonText);
}

void ExitPopUpBase::OyundanCikisYap() {
    if (core::GameInfo::IsAndroidPlatform()) engine::Runtime::current().requestQuit();
}

void ExitPopUpBase::MetinDegistir(const engine::Ref<engine::Object>& go, const std::string& metin) {
    setLabel(go, metin);
}

}  // namespace popups
