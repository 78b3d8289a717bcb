// DesktopReachability: reachable when a network interface other than the
// loopback is up and running with an address, as a phone reports a usable
// network. An override (the --network on|off option) replaces that answer.
#pragma once
#include <optional>

#include "platform/devices/reachability.h"

struct ifaddrs;

namespace platform {

class DesktopReachability : public Reachability {
public:
    explicit DesktopReachability(std::optional<bool> override = std::nullopt) : override_(override) {}

    bool reachable() override;
    void setOverride(std::optional<bool> value) override { override_ = value; }
    std::optional<bool> overrideValue() const { return override_; }

    // The rule applied to a getifaddrs() list.
    static bool anyInterfaceUp(const ifaddrs* list);

private:
    std::optional<bool> override_;
};

}  // namespace platform
