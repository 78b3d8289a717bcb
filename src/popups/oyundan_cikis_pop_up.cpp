/*
 * Shows and hides the offline exit popup. start ties pointer releases on the layout's controls to
 * PanelKapat and to the inherited OyundanCikisYap; PanelAc and PanelKapat then switch the root
 * object, the GameInfo open flag and the banner together.
 */
#include "popups/oyundan_cikis_pop_up.h"

#include "core/game_info.h"
#include "engine/log.h"

namespace popups {

using core::GameInfo;

void OyundanCikisPopUp::start() {
    GameInfo::PrintFrameRate("OyundanCikisPopUp");
    onPointerUp(panelArkaPlan, &OyundanCikisPopUp::PanelKapat);
    onPointerUp(evetButon, &OyundanCikisPopUp::OyundanCikisYap);
    onPointerUp(hayirButon, &OyundanCikisPopUp::PanelKapat);
}

void OyundanCikisPopUp::PanelAc() {
    engine::log::info("OyundanCikisPopUp-PanelAc - 1");
    engine::Object* root = kendisi.get();
    if (!root) return;
    engine::log::info("OyundanCikisPopUp-PanelAc - 2");
    if (GameInfo::OyundanCikisPopUpAcikInternetsiz()) return;
    root->setActive(true);
    GameInfo::OyundanCikisPopUpAcikInternetsiz() = true;
    if (auto& banner = GameInfo::bannerView(); !banner.empty()) banner.hide();
}

void OyundanCikisPopUp::PanelKapat() {
    engine::Object* root = kendisi.get();
    // Without the flag test, closing a popup that is already closed would bring back a banner
    // hidden for some other reason.
    if (!root || !GameInfo::OyundanCikisPopUpAcikInternetsiz()) return;
    GameInfo::OyundanCikisPopUpAcikInternetsiz() = false;
    root->setActive(false);
    // The banner there is now: it may be a newer one than the one hidden.
    if (auto& banner = GameInfo::bannerView(); !banner.empty()) banner.show();
}

}  // namespace popups
