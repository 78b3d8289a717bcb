/*
 * Decides reachability from the flags and address families of the local interfaces; no traffic is
 * sent, so a true answer says nothing about a particular host.
 */
#include "platform/desktop/desktop_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform {

bool DesktopReachability::anyInterfaceUp(const ifaddrs* list) {
    for (const ifaddrs* i = list; i; i = i->ifa_next) {
        if (!i->ifa_addr) continue;
        // Link-level entries (AF_PACKET) carry no network address.
        int family = i->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        unsigned flags = i->ifa_flags;
        // An interface can be IFF_UP without being IFF_RUNNING, for example with its cable
        // unplugged, so both are required.
        if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) continue;
        return true;
    }
    return false;
}

bool DesktopReachability::reachable() {
    if (override_) return *override_;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool up = anyInterfaceUp(list);
    ::freeifaddrs(list);
    return up;
}

}  // namespace platform
