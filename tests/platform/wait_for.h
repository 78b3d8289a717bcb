// drainUntil: drains the main-thread queue, as the frame loop would, until
// the condition holds or the time is up. Returns whether it holds.
#pragma once
#include <chrono>
#include <thread>

#include "platform/main_thread_queue.h"

namespace platform_test {

template <class Condition>
bool drainUntil(platform::MainThreadQueue& queue, Condition done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        queue.drain();
    }
    return true;
}

}  // namespace platform_test
