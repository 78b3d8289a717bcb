#include "core/rate_us_rule.h"

#include "core/game_info.h"

namespace core {

bool RateUsAskDue() {
    GameInfo::ResimBitirmeAdediArttir();
    int period = GameInfo::rateUsCounter();
    // A period of 0 or less never comes from the rule itself; treat it as "every time" rather than divide by it.
    if (period > 0 && GameInfo::ResimBitirmeAdedi() % period != period - 1) return false;
    GameInfo::ResimBitirmeAdedi() = 0;
    GameInfo::rateUsCounter() += 1;
    return true;
}

}  // namespace core
