/*
 * Maps a word to its AdFill value by exact, case-sensitive comparison.
 */
#include "platform/devices/simulated_ad_options.h"

namespace platform {

std::optional<AdFill> parseAdFill(std::string_view word) {
    if (word == "fill") return AdFill::Fill;
    if (word == "nofill") return AdFill::NoFill;
    if (word == "slow") return AdFill::Slow;
    // An empty word or "Fill" ends here too.
    return std::nullopt;
}

}  // namespace platform
