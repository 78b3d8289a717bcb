#include "popups/oyundan_cikis_manager.h"

#include "core/game_info.h"

namespace popups {

using core::GameInfo;

void OyundanCikisManager::PanelAc() {
    // Made in this order when the screen starts; a call before that makes them now.
    OyundanCikisPopUp* off = offline();
    OyundanCikisPopUpInternetli* on = online();
    if (GameInfo::internetVar()) {
        // The online popup re-draws its advertised app even when it is open.
        if (on) on->PanelAc();
    } else if (off && !GameInfo::OyundanCikisPopUpAcikInternetsiz()) {
        off->PanelAc();
    }
}

void OyundanCikisManager::PanelKapat() {
    if (GameInfo::OyundanCikisPopUpAcikInternetli()) {
        if (auto* on = online()) on->PanelKapat();
    } else if (GameInfo::OyundanCikisPopUpAcikInternetsiz()) {
        if (auto* off = offline()) off->PanelKapat();
    }
}

}  // namespace popups
