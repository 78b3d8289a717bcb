// Reachability: whether the device currently has a network connection, as a
// phone reports it (a usable network exists; no particular server is tried).
//
//   bool online = services.reachability->reachable();
//
// Cheap enough to call every few frames; it never blocks.
#pragma once

namespace platform {

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool reachable() = 0;
};

}  // namespace platform
