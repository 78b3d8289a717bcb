// What a rewarded video that a framework control asks for is worth. The app's
// hint poller (ads::OdulIslemler) pays an earned video GameInfo::OdulAdet
// hints, 1 to 3; a video worth anything else is paid by the control that
// asked for it, once GameInfo::OdulHakedildi says the video earned it.
//
//   if (!Quillon::PayNextVideoThroughHintPoller("hints", 3)) waitForTheRewardAndGiveIt();
//   core::GameInfo::ShowRewardedAd();
#pragma once
#include <string>

namespace Quillon {

// Sets what the hint poller pays for the next earned video: the amount for
// 1 to 3 "hints" (true), nothing for any other reward (false), so that one
// video never pays twice.
bool PayNextVideoThroughHintPoller(const std::string& currencyId, int amount);

}  // namespace Quillon
