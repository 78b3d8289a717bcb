/*
 * Sets the worth of the next reward in GameInfo::OdulAdet() and then asks for the ad. That order
 * matters for the interstitial, since ReklamManager::ShowAd_Interstial reads the amount while
 * showing.
 */
#include "ads/odul_goster.h"

#include <charconv>

#include "core/game_info.h"
#include "engine/log.h"

namespace ads {

using core::GameInfo;

void OdulGoster::OdulluVideoGoster(int odulAdet) {
    GameInfo::OdulAdet() = odulAdet;
    if (auto& ads = GameInfo::reklamManager()) ads->ShowAd_Rewarded();
}

void OdulGoster::OdulluVideoGoster(const std::string& odulAdet) {
    // The poller pays out 1, 2 or 3 hints; any other amount would never be granted.
    int amount = 0;
    const char* end = odulAdet.data() + odulAdet.size();
    auto [ptr, ec] = std::from_chars(odulAdet.data(), end, amount);
    // Comparing ptr with end refuses trailing characters: "2" passes, "2x" stops at the x, and an
    // empty text already fails through ec.
    if (ec != std::errc() || ptr != end || amount < 1 || amount > 3) {
        engine::log::error("OdulGoster: reward amount '{}' is not 1, 2 or 3", odulAdet);
        return;
    }
    OdulluVideoGoster(amount);
}

void OdulGoster::Odullu_GecisGoster() {
    GameInfo::OdulAdet() = 1;
    GameInfo::GecisReklamGosterimAdedi() += 1;
    GameInfo::ShowInterstitial();
}

}  // namespace ads
