// The online exit popup's pick of the app it advertises: a random entry of
// the maker's other apps (indices 1 .. count-1 of the store addresses, this
// app left out; index 0, the developer page, is never one), drawn again while
// it repeats the app advertised last time, but at most four times: the fifth
// draw is kept even if it repeats.
//
//   engine::Random rng(seed);
//   AdvertisedAppPick pick = pickAdvertisedApp(3, 1, previous, rng);   // pick.index == 2
#pragma once
#include <vector>

#include "engine/random.h"

namespace popups {

inline constexpr int kMaxRepeatDraws = 4;

struct AdvertisedAppPick {
    int index = -1;               // -1: there is no other app
    int repeatDraws = 0;          // draws made again because the last one repeated `previous`
    std::vector<int> candidates;  // the shuffled list of the last draw
};

// rng shuffles the candidates (the app's shared shuffle) and draws from 0 to 9999.
AdvertisedAppPick pickAdvertisedApp(int addressCount, int ownIndex, int previous, engine::Random& rng);

}  // namespace popups
