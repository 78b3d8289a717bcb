// Scene adoption benchmark: a loaded scene takes its N top-level objects from
// the loader's holder. Prints the time per object at 8N over the time per
// object at N; about 1 when adoption is linear (it was about 8 while each
// object was erased from the front of the holder's child list).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/scene.h"

namespace {

using Clock = std::chrono::steady_clock;

// Median seconds of adopting n top-level objects.
double adoptSeconds(int n) {
    std::vector<double> runs;
    for (int run = 0; run < 5; ++run) {
        auto holder = std::make_shared<engine::Object>("scene");
        for (int i = 0; i < n; ++i) holder->createChild("o" + std::to_string(i));
        std::vector<std::shared_ptr<engine::Object>> tops(holder->children().begin(), holder->children().end());
        engine::Scene scene("Bench");
        auto start = Clock::now();
        scene.adopt(std::move(tops));
        runs.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

}  // namespace

int main() {
    constexpr int kSmall = 10000, kLarge = 80000;
    const double small = adoptSeconds(kSmall) / kSmall;
    const double large = adoptSeconds(kLarge) / kLarge;
    std::printf("scene adopt: time per object at %d objects / at %d objects = %.2f (1 = linear)\n", kLarge, kSmall,
                large / small);
    return 0;
}
