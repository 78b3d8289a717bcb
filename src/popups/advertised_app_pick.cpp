#include "popups/advertised_app_pick.h"

#include "core/randomize.h"

namespace popups {

AdvertisedAppPick pickAdvertisedApp(int addressCount, int ownIndex, int previous, engine::Random& rng) {
    AdvertisedAppPick pick;
    for (int counter = 0;;) {
        pick.candidates.clear();
        for (int i = 1; i < addressCount; ++i)
            if (i != ownIndex) pick.candidates.push_back(i);
        // With no other app there is nothing to draw from (a modulo by zero otherwise).
        if (pick.candidates.empty()) return pick;
        core::randomize(pick.candidates, rng);
        int r = rng.range(0, 10000);
        pick.index = pick.candidates[r % static_cast<int>(pick.candidates.size())];
        if (pick.index != previous) return pick;
        if (++counter > kMaxRepeatDraws) return pick;
        pick.repeatDraws = counter;
    }
}

}  // namespace popups
