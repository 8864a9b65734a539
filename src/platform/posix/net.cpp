#include "platform/net.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// `use` on a new TCP socket for `port` (its address on all local IPv4 addresses), closed afterwards;
// false for a port out of range or no socket.
template <typename Use>
bool WithSocket(int port, Use use) {
  if (port <= 0 || port > 65535) return false;
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  address.sin_port = htons(static_cast<uint16_t>(port));
  bool result = use(fd, address);
  close(fd);
  return result;
}

}  // namespace

bool CanBindPort(int port) {
  return WithSocket(port, [](int fd, sockaddr_in& address) {
    // The servers bind with address reuse (nginx sets it on every listening socket), so the probe does
    // too: connections of their last run that are still closing (TIME_WAIT) do not make the port busy, a
    // listener on it does.
    int reuse = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    return bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  });
}

bool PortAccepts(int port) {
  return WithSocket(port, [](int fd, sockaddr_in& address) {
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Closed with a reset: the probe leaves no connection waiting out TIME_WAIT on a local port.
    linger reset{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    return connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  });
}
