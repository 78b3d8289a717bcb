// The random colours of the panels and picture buttons: red, green and blue
// each uniform in 0 to 1, with a fixed opacity.
//
//   image->color = soundtest::randomColor(engine::Runtime::current().random(), 1.f);
#pragma once
#include "engine/math.h"
#include "engine/random.h"

namespace soundtest {

inline engine::Color randomColor(engine::Random& rng, float alpha) {
    float r = rng.value();
    float g = rng.value();
    float b = rng.value();
    return {r, g, b, alpha};
}

}  // namespace soundtest
