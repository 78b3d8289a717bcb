// The draws of the play screen: which entry of a character's list of sound
// sets or music tracks a visit uses, and where its four voice clips start.
//
//   engine::Random rng = engine::Runtime::current().newClockSeededRandom();
//   int start = soundtest::soundSetStart(k.SesBaslangicNumaralari, 3, rng);   // clips start..start+3
//   if (auto i = soundtest::chooseIndex(k.MusicNumaralari.size(), rng)) track = k.MusicNumaralari[*i];
#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/random.h"

namespace soundtest {

// An index into a list of `count` entries: drawn uniformly when there are two
// or more, 0 for one (nothing is drawn), none for an empty list.
std::optional<std::size_t> chooseIndex(std::size_t count, engine::Random& rng);

// The first clip number of a visit's sound set: one of `sets`, chosen with
// chooseIndex; for a character without sound sets, one of the first
// `differentSetCount` blocks of four clips (1, 5, 9, ... for a drawn block
// number 1, 2, 3, ...).
int soundSetStart(const std::vector<int>& sets, int differentSetCount, engine::Random& rng);

}  // namespace soundtest
