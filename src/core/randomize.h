// randomize(): the in-place list shuffle of the app (forward Fisher-Yates).
// GameInfo::Randomize creates a new clock-seeded generator for each call;
// this overload takes the generator, so tests can give it a seeded one.
//
//   engine::Random rng(42);
//   core::randomize(indices, rng);
#pragma once
#include <utility>
#include <vector>

#include "engine/random.h"

namespace core {

template <class T>
void randomize(std::vector<T>& items, engine::Random& rng) {
    // The count is read again before every step, as the list could in
    // principle change size between steps.
    for (int i = 0; i < static_cast<int>(items.size()) - 1; ++i) {
        int j = rng.range(i, static_cast<int>(items.size()));  // i .. count-1
        std::swap(items[i], items[j]);
    }
}

}  // namespace core
