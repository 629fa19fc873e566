// InternetGetConnectedState: the host's network state, unless a test has set one.
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <atomic>

#include "wininet.h"

namespace wininet {
namespace {

std::atomic<ConnectedState> g_state{ConnectedState::Host};

// An interface that is up and running, not the loopback, with an address beyond its own link.
bool hostHasNetwork() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
    if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK)) continue;
    if ((entry->ifa_flags & (IFF_UP | IFF_RUNNING)) != (IFF_UP | IFF_RUNNING)) continue;
    if (entry->ifa_addr->sa_family == AF_INET) {
      found = true;
    } else if (entry->ifa_addr->sa_family == AF_INET6) {
      const auto* address = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
      found = !IN6_IS_ADDR_LINKLOCAL(&address->sin6_addr);
    }
  }
  freeifaddrs(list);
  return found;
}

}  // namespace

void setConnectedState(ConnectedState state) { g_state = state; }

}  // namespace wininet

extern "C" BOOL InternetGetConnectedState(LPDWORD lpdwFlags, DWORD) {
  using wininet::ConnectedState;
  ConnectedState state = wininet::g_state;
  bool online = state == ConnectedState::Host ? wininet::hostHasNetwork() : state == ConnectedState::Online;
  if (lpdwFlags) *lpdwFlags = online ? INTERNET_CONNECTION_LAN | INTERNET_CONNECTION_CONFIGURED : INTERNET_CONNECTION_OFFLINE;
  return online ? TRUE : FALSE;
}
