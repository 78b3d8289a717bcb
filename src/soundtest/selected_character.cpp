/*
 * Turns the one-based character number into a pointer into the shared table after a range check: 3
 * gives entry 2, while 0 gives nullptr.
 */
#include "soundtest/selected_character.h"

#include "core/game_info.h"
#include "engine/log.h"

namespace soundtest {

const core::KarakterBilgi* selectedCharacter() {
    const int n = core::GameInfo::SecilenResimNo();
    const auto& table = core::GameInfo::KarakterBilgileri();
    if (n < 1 || n > static_cast<int>(table.size())) {
        engine::log::error("selected character {} is not in the character table (1 to {})", n, table.size());
        return nullptr;
    }
    return &table[n - 1];
}

}  // namespace soundtest
