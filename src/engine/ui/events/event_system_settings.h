// EventSystemSettings: the tunable values of the event system.
#pragma once

namespace engine {

struct EventSystemSettings {
    // A press turns into a drag once the pointer has moved more than this
    // many screen pixels away from where it went down.
    float dragThreshold = 10;
};

}  // namespace engine
