#include "platform/net.h"

#include <winsock2.h>

namespace {

// `use` on a new TCP socket for `port` (its address on all local IPv4 addresses), closed afterwards;
// false for a port out of range or no socket.
template <typename Use>
bool WithSocket(int port, Use use) {
  static const bool started = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  if (!started || port <= 0 || port > 65535) return false;
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  address.sin_port = htons(static_cast<u_short>(port));
  bool result = use(s, address);
  closesocket(s);
  return result;
}

}  // namespace

bool CanBindPort(int port) {
  return WithSocket(port, [](SOCKET s, sockaddr_in& address) {
    return bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  });
}

bool PortAccepts(int port) {
  return WithSocket(port, [](SOCKET s, sockaddr_in& address) {
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Closed with a reset: the probe leaves no connection waiting out TIME_WAIT on a local port.
    linger reset{1, 0};
    setsockopt(s, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&reset), sizeof reset);
    return connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  });
}
