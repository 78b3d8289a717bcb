// ExitPopUpBase: what the two exit popups share: the eight objects of their
// layout (root, background, title, description, yes and no buttons with
// their labels), the quit action and MetinDegistir.
//
// Scene fields, in order: kendisi, panelArkaPlan, oyunuKapatBaslik,
// oyunuKapatAciklama, evetButon, evetButonText, hayirButon, hayirButonText.
#pragma once
#include <string>

#include "engine/behaviour.h"
#include "engine/fields.h"
#include "engine/ui/events/pointer_event_data.h"

namespace popups {

class ExitPopUpBase : public engine::Behaviour {
public:
    engine::Ref<engine::Object> kendisi;
    engine::Ref<engine::Object> panelArkaPlan;
    engine::Ref<engine::Object> oyunuKapatBaslik;
    engine::Ref<engine::Object> oyunuKapatAciklama;
    engine::Ref<engine::Object> evetButon;
    engine::Ref<engine::Object> evetButonText;
    engine::Ref<engine::Object> hayirButon;
    engine::Ref<engine::Object> hayirButonText;

    void visitFields(engine::FieldVisitor& v) override;

    // Quits the app when it runs on Android; elsewhere nothing happens and the popup stays.
    void OyundanCikisYap();
    // Sets the text label of `go` to `metin` when `go` exists.
    void MetinDegistir(const engine::Ref<engine::Object>& go, const std::string& metin);

protected:
    // Calls `action` of this popup when the pointer is released on `target` (if it exists).
    template <class T>
    void onPointerUp(const engine::Ref<engine::Object>& target, void (T::*action)());
};

}  // namespace popups

#include "engine/object.h"
#include "engine/ui/events/event_trigger.h"

namespace popups {

template <class T>
void ExitPopUpBase::onPointerUp(const engine::Ref<engine::Object>& target, void (T::*action)()) {
    engine::Object* o = target.get();
    if (!o) return;
    engine::Ref<T> self = ref<T>();
    engine::EventTrigger::listen(*o, engine::PointerEventType::PointerUp, [self, action](engine::PointerEventData&) {
        if (auto* p = self.get()) (p->*action)();
    });
}

}  // namespace popups
