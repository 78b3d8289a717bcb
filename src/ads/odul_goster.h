// OdulGoster: the reward triggers that screen controls call. A video for N
// hints sets what the next reward is worth and shows a rewarded ad; an ad
// for one hint shows an interstitial worth one hint (owed as soon as it
// shows). The hints themselves are paid out by OdulIslemler.
//
//   "onClick": [{ "ref": "HintOffer", "component": "OdulGoster", "method": "OdulluVideoGoster", "argument": "2" }]
#pragma once
#include <string>

#include "engine/behaviour.h"

namespace ads {

class OdulGoster : public engine::Behaviour {
public:
    // OdulAdet = odulAdet, then the rewarded video (or a load when none is ready).
    void OdulluVideoGoster(int odulAdet);
    // The same with the amount as a control's text argument; a text that is
    // not a whole number from 1 to 3 is logged and ignored.
    void OdulluVideoGoster(const std::string& odulAdet);
    // OdulAdet = 1, one more interstitial opportunity, then the interstitial.
    void Odullu_GecisGoster();
};

}  // namespace ads
