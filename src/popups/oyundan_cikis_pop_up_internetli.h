// OyundanCikisPopUpInternetli: the exit popup with a connection. Besides
// asking whether to quit it advertises one of the maker's other apps with a
// tappable picture (UygulamaReklamResmi) and leads to the other-apps screen.
// Every PanelAc picks the advertised app anew (advertised_app_pick.h), even
// when the popup is already open. Open/closed is GameInfo's
// OyundanCikisPopUpAcikInternetli; the banner is left alone. Pointer released
// on the yes button quits (on Android only), on the no button closes, on the
// other-apps button loads "DigerUygulamalar"; the background has no handler.
//
// Scene fields: those of ExitPopUpBase, then digerUygulamalarText,
// uygulamaReklamResmi, digerUygulamalarButon, uygulamalarArray,
// rasgeleUygulamaIndexi, counter.
#pragma once
#include <vector>

#include "popups/exit_pop_up_base.h"
#include "popups/uygulama_reklam_resmi.h"

namespace popups {

class OyundanCikisPopUpInternetli : public ExitPopUpBase {
public:
    static constexpr const char* kAdPicturePath = "Ortak/uygulamaCikisReklamlar/yeniReklam";
    static constexpr const char* kOtherAppsScene = "DigerUygulamalar";

    engine::Ref<engine::Object> digerUygulamalarText;
    engine::ComponentRef<UygulamaReklamResmi> uygulamaReklamResmi;
    engine::Ref<engine::Object> digerUygulamalarButon;
    std::vector<int> uygulamalarArray;
    int rasgeleUygulamaIndexi = 0;
    int counter = 0;

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;

    void PanelAc();
    void PanelKapat();
    void DigerUygulamalarButonPointerUp(engine::PointerEventData& data);
    void RasgeleUygulamaReklamiOlustur();
};

}  // namespace popups
