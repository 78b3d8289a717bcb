/*
 * Makes the popup components known to the engine runtime's registry under string names. Each class
 * is added with the methods that can be reached by name, and managers and the popups they open are
 * registered separately. Names and member pointers are paired by hand: the compiler checks that a
 * method exists, but not that its string matches, so renaming a method leaves its string as it
 * was.
 */
#include "popups/popup_components.h"

#include "engine/runtime.h"
#include "popups/oyundan_cikis_manager.h"
#include "popups/puanla_manager.h"
#include "popups/settings_manager.h"
#include "popups/settings_pop_up.h"
#include "popups/share_operation.h"
#include "popups/store_page_button.h"
#include "popups/uygulama_buton.h"
#include "popups/uygulamalar_content.h"
#include "popups/uygulamalar_ekrani_butonlar.h"

namespace popups {

void registerPopupComponents(engine::Runtime& rt) {
    auto& r = rt.registry();
    r.add<SettingsManager>("SettingsManager")
        .method("PanelAc", &SettingsManager::PanelAc)
        .method("PanelKapat", &SettingsManager::PanelKapat);
    r.add<SettingsPopUp>("SettingsPopUp")
        .method("PanelAc", &SettingsPopUp::PanelAc)
        .method("PanelKapat", &SettingsPopUp::PanelKapat)
        .method("musicAc", &SettingsPopUp::musicAc)
        .method("musicKapat", &SettingsPopUp::musicKapat)
        .method("longSoundAc", &SettingsPopUp::longSoundAc)
        .method("longSoundKapat", &SettingsPopUp::longSoundKapat);
    r.add<PuanlaManager>("PuanlaManager")
        .method("PanelAc", &PuanlaManager::PanelAc)
        .method("PanelKapat", &PuanlaManager::PanelKapat);
    r.add<PuanlaPopUp>("PuanlaPopUp")
        .method("PanelAc", &PuanlaPopUp::PanelAc)
        .method("PanelKapat", &PuanlaPopUp::PanelKapat)
        .method("PanelKapatForce", &PuanlaPopUp::PanelKapatForce)
        .method("PuanlamaIslemleri", &PuanlaPopUp::PuanlamaIslemleri);
    // PanelAc here chooses between the two exit popups by connection state. The popups' own
    // PanelAc entries below open that one popup without this choice.
    r.add<OyundanCikisManager>("OyundanCikisManager")
        .method("PanelAc", &OyundanCikisManager::PanelAc)
        .method("PanelKapat", &OyundanCikisManager::PanelKapat);
    // OyundanCikisYap is inherited from ExitPopUpBase, which is not registered itself, so each
    // exit popup lists it under its own name.
    r.add<OyundanCikisPopUp>("OyundanCikisPopUp")
        .method("PanelAc", &OyundanCikisPopUp::PanelAc)
        .method("PanelKapat", &OyundanCikisPopUp::PanelKapat)
        .method("OyundanCikisYap", &OyundanCikisPopUp::OyundanCikisYap);
    r.add<OyundanCikisPopUpInternetli>("OyundanCikisPopUpInternetli")
        .method("PanelAc", &OyundanCikisPopUpInternetli::PanelAc)
        .method("PanelKapat", &OyundanCikisPopUpInternetli::PanelKapat)
        .method("OyundanCikisYap", &OyundanCikisPopUpInternetli::OyundanCikisYap);
    r.add<UygulamaReklamResmi>("UygulamaReklamResmi")
        .method("KendisineBasildi", &UygulamaReklamResmi::KendisineBasildi);
    r.add<StorePageButton>("StorePageButton").method("OpenStorePage", &StorePageButton::OpenStorePage);
    // Added without methods: the component can be found by its name, but none of its functions can
    // be called by name through this entry.
    r.add<UygulamalarContent>("UygulamalarContent");
    r.add<UygulamaButon>("UygulamaButon").method("AdresiAc_2", &UygulamaButon::AdresiAc_2);
    r.add<UygulamalarEkraniButonlar>("UygulamalarEkraniButonlar")
        .method("anaSayfaButonPointerUp", &UygulamalarEkraniButonlar::anaSayfaButonPointerUp);
    r.add<ShareOperation>("ShareOperation").method("ButtonClick", &ShareOperation::ButtonClick);
}

}  // namespace popups
