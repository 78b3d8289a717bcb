// Settings of the desktop's simulated ad network (--ads fill|nofill|slow,
// --ad-latency SECONDS).
//
//   auto fill = platform::parseAdFill(argValue);   // nothing for an unknown word
//   options.ads.fill = fill.value_or(platform::AdFill::Fill);
#pragma once
#include <functional>
#include <optional>
#include <string_view>

#include "platform/devices/ad_types.h"

namespace platform {

enum class AdFill {
    Fill,    // loads succeed after loadSeconds
    NoFill,  // loads fail with "no fill" after loadSeconds
    Slow,    // loads succeed after slowLoadSeconds
};

std::optional<AdFill> parseAdFill(std::string_view word);

struct SimulatedAdOptions {
    AdFill fill = AdFill::Fill;
    double loadSeconds = 0.5;  // --ad-latency
    double slowLoadSeconds = 8.0;
    // A rewarded ad counts down this long, then grants its reward; only then can it be closed.
    double rewardSeconds = 3.0;
    float deviceScale = 1.0f;
    Reward reward{"coins", 10.0};
    AdValue paidPerImpression{1000, "USD"};
    // The engine's clock, in seconds, so fixed-step runs are repeatable.
    // Empty: a steady clock.
    std::function<double()> clock;
};

}  // namespace platform
