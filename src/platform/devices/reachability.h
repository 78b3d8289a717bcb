// Reachability: whether the device currently has a network connection, as a
// phone reports it (a usable network exists; no particular server is tried).
//
//   bool online = services.reachability->reachable();
//
// Cheap enough to call every few frames; it never blocks.
#pragma once
#include <optional>

namespace platform {

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool reachable() = 0;
    // Forces the answer (--network on|off, the script line "network on|off");
    // nothing gives the device's own answer again.
    virtual void setOverride(std::optional<bool> value) = 0;
};

}  // namespace platform
