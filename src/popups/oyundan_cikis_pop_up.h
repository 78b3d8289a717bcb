// OyundanCikisPopUp: the exit popup without a connection, which only asks
// whether to quit. While it is open the banner is hidden; closing shows the
// banner there is then, if any. Open/closed is GameInfo's
// OyundanCikisPopUpAcikInternetsiz; opening an open popup or closing a closed
// one does nothing. Pointer released on the background or the no button
// closes it; on the yes button it quits (on Android only).
//
// Scene fields: those of ExitPopUpBase.
#pragma once
#include "popups/exit_pop_up_base.h"

namespace popups {

class OyundanCikisPopUp : public ExitPopUpBase {
public:
    void start() override;

    void PanelAc();
    void PanelKapat();
};

}  // namespace popups
