// PuanlaPopUp: the app's rate-us popup. Open and closed are tracked only by
// GameInfo::PuanlaPopUpAcik(); opening an open popup or closing a closed one
// does nothing. Releasing the pointer on the rate button rates (with a
// connection: rated = 1 stored, the store page opened, the popup closed;
// offline it does nothing); releasing it on the background closes the popup.
// While open, the stars animate (star_animation.h) between Yildiz1 (empty)
// and Yildiz2 (filled); closing releases the textures of the stars lit at the
// last step, never more than there are star images.
//
// Scene fields, in order: kendisi, panelArkaPlan, puanlaButon, puanlaAciklama,
// puanlaButonText, yildizlar (star images, left to right), counter, index.
#pragma once
#include <vector>

#include "core/panel.h"
#include "engine/behaviour.h"
#include "engine/fields.h"
#include "engine/ui/events/pointer_event_data.h"

namespace popups {

class PuanlaPopUp : public engine::Behaviour, public core::Panel {
public:
    engine::Ref<engine::Object> kendisi;
    engine::Ref<engine::Object> panelArkaPlan;
    engine::Ref<engine::Object> puanlaButon;
    engine::Ref<engine::Object> puanlaAciklama;
    engine::Ref<engine::Object> puanlaButonText;
    std::vector<engine::Ref<engine::Object>> yildizlar;
    int counter = 0;
    int index = 0;

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;
    void update() override;

    void PanelAc() override;
    void PanelKapat() override;
    // Hides a root that is shown while the popup is not flagged open (the flag stays false).
    void PanelKapatForce();
    void PuanlaPointerUp(engine::PointerEventData& data);
    void ArkaPlanPointerUp(engine::PointerEventData& data);
    void PuanlamaIslemleri();
    // Sets the text label of `go` to `metin` when `go` exists.
    void MetinDegistir(const engine::Ref<engine::Object>& go, const std::string& metin);

private:
    void releaseStarTextures();
};

}  // namespace popups
