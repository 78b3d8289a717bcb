#include "platform/desktop/desktop_reachability.h"

#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <vector>

namespace {

using platform::DesktopReachability;

struct Interface {
    const char* name;
    int family;  // AF_INET, AF_INET6, AF_PACKET, or 0 for no address
    unsigned flags;
};

// A getifaddrs()-shaped list built from the table.
class InterfaceList {
public:
    explicit InterfaceList(std::vector<Interface> interfaces) : addrs_(interfaces.size()), nodes_(interfaces.size()) {
        for (std::size_t i = 0; i < interfaces.size(); ++i) {
            addrs_[i].ss_family = static_cast<sa_family_t>(interfaces[i].family);
            nodes_[i].ifa_name = const_cast<char*>(interfaces[i].name);
            nodes_[i].ifa_flags = interfaces[i].flags;
            nodes_[i].ifa_addr = interfaces[i].family ? reinterpret_cast<sockaddr*>(&addrs_[i]) : nullptr;
            nodes_[i].ifa_next = i + 1 < nodes_.size() ? &nodes_[i + 1] : nullptr;
        }
    }
    const ifaddrs* head() const { return nodes_.empty() ? nullptr : &nodes_[0]; }

private:
    std::vector<sockaddr_storage> addrs_;
    std::vector<ifaddrs> nodes_;
};

TEST(DesktopReachability, ReachableOnlyWithANonLoopbackInterfaceUpRunningWithAnAddress) {
    constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
    struct Case {
        const char* what;
        std::vector<Interface> interfaces;
        bool reachable;
    };
    const Case cases[] = {
        {"no interfaces", {}, false},
        {"loopback only", {{"lo", AF_INET, kUp | IFF_LOOPBACK}, {"lo", AF_INET6, kUp | IFF_LOOPBACK}}, false},
        {"ethernet up and running", {{"lo", AF_INET, kUp | IFF_LOOPBACK}, {"eth0", AF_INET, kUp}}, true},
        {"ipv6 only", {{"wlan0", AF_INET6, kUp}}, true},
        {"up but no carrier", {{"eth0", AF_INET, IFF_UP}}, false},
        {"running but down", {{"eth0", AF_INET, IFF_RUNNING}}, false},
        {"link entry without network address", {{"eth0", AF_PACKET, kUp}}, false},
        {"no address at all", {{"tun0", 0, kUp}}, false},
    };
    for (const auto& c : cases) {
        InterfaceList list(c.interfaces);
        EXPECT_EQ(DesktopReachability::anyInterfaceUp(list.head()), c.reachable) << c.what;
    }
}

TEST(DesktopReachability, OverrideReplacesTheInterfaceAnswer) {
    DesktopReachability r(false);
    EXPECT_FALSE(r.reachable());
    r.setOverride(true);
    EXPECT_TRUE(r.reachable());
    r.setOverride(std::nullopt);
    EXPECT_EQ(r.overrideValue(), std::nullopt);
}

}  // namespace
