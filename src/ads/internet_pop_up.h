// InternetPopUp: the no-connection popup of a sound-test screen. Opening and
// closing activate and deactivate `kendisi`, run or hold the animation of
// `animatingImage`, and keep GameInfo::InternetYokPopUpAcik() truthful; the
// flag is global, so opening while any such popup is open does nothing.
//
//   popup.PanelAc();            // no connection: explain it
//   popup.SadecePanelKapat();   // the back key closes it
//
// An open popup destroyed with its scene clears the flag, so the flag never
// claims a popup that no longer exists. The texts come with the popup's layout; YaziDegistir can replace one.
// A missing root makes opening and closing do nothing.
//
// Scene fields: kendisi, animatingImage, internetUyariBaslik,
// internetUyariAciklama, tamamButonText.
#pragma once
#include <string>

#include "engine/behaviour.h"
#include "engine/fields.h"
#include "engine/handle.h"

namespace ads {

class InternetPopUp : public engine::Behaviour {
public:
    engine::Ref<engine::Object> kendisi;                // root shown while open
    engine::Ref<engine::Object> animatingImage;         // its Animator runs while open
    engine::Ref<engine::Object> internetUyariBaslik;    // title label
    engine::Ref<engine::Object> internetUyariAciklama;  // description label
    engine::Ref<engine::Object> tamamButonText;         // OK-button label
    bool InternetMetinDegistirildi = false;             // set when first opened

    void visitFields(engine::FieldVisitor& v) override;
    // Going with its scene while open, it clears the flag: no popup is open then.
    void onDestroy() override;

    void PanelAc();
    void PanelKapat();
    // The back key's way of closing it; the same as PanelKapat().
    void SadecePanelKapat();
    // Sets the text label of go to metin, when go exists and has one.
    void YaziDegistir(const engine::Ref<engine::Object>& go, const std::string& metin);

private:
    void setAnimating(bool on);
};

}  // namespace ads
