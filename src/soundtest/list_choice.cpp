/*
 * Draws list positions and sound-set starts from the caller's generator; soundSetStart goes
 * through chooseIndex and uses the numbered blocks only when that returns nothing.
 */
#include "soundtest/list_choice.h"

namespace soundtest {

std::optional<std::size_t> chooseIndex(std::size_t count, engine::Random& rng) {
    if (count == 0) return std::nullopt;
    if (count == 1) return 0;
    return static_cast<std::size_t>(rng.range(0, static_cast<int>(count)));
}

int soundSetStart(const std::vector<int>& sets, int differentSetCount, engine::Random& rng) {
    if (auto i = chooseIndex(sets.size(), rng)) return sets[*i];
    int block = rng.range(1, differentSetCount + 1);  // 1 .. differentSetCount
    // Blocks are four clips long, so block 3 starts at 4 * 3 - 3 = 9.
    return block == 1 ? 1 : 4 * block - 3;
}

}  // namespace soundtest
