/*
 * Walks the system's list of network interfaces and returns the best kind of connection that one
 * of them offers, or None when the list cannot be had.
 */
#include "engine/io/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

namespace spire::Network {
namespace {

NetworkReachability ReachabilityThrough(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    // An interface is listed once per address, so its entries of other families are passed over
    // here.
    if (!hasAddress || !(link.ifa_flags & IFF_RUNNING) || (link.ifa_flags & IFF_LOOPBACK))
        return NetworkReachability::None;
    const std::string_view name = link.ifa_name;
    return name.starts_with("ww") || name.starts_with("rmnet") ? NetworkReachability::Mobile
                                                               : NetworkReachability::LocalNetwork;
}

} // namespace

NetworkReachability Reachability() {
    auto best = NetworkReachability::None;
    if (ifaddrs* links = nullptr; getifaddrs(&links) == 0) {
        // The maximum relies on the enum's order: with rmnet0 and wlan0 both up, LocalNetwork wins
        // over Mobile.
        for (const ifaddrs* link = links; link; link = link->ifa_next)
            best = std::max(best, ReachabilityThrough(*link));
        freeifaddrs(links);
    }
    return best;
}

} // namespace spire::Network
