#include "platform/net.h"

#include <winsock2.h>

namespace {

bool SocketsStarted() {
  static const bool started = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  return started;
}

sockaddr_in Ipv4Address(u_long host, int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(host);
  address.sin_port = htons(static_cast<u_short>(port));
  return address;
}

}  // namespace

// Windows lets a socket bound to all addresses share its port with one bound to 127.0.0.1, so a probe on
// 0.0.0.0 finds free a port another program listens on at 127.0.0.1 only. The probe binds where the web
// server listens, and for exclusive use: any other socket on that address, or on all addresses, fails it.
bool CanBindPort(int port) {
  if (!SocketsStarted() || port <= 0 || port > 65535) return false;
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) return false;
  BOOL exclusive = TRUE;
  setsockopt(s, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&exclusive), sizeof exclusive);
  sockaddr_in address = Ipv4Address(INADDR_LOOPBACK, port);
  bool bound = bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  closesocket(s);
  return bound;
}

bool PortAnswers(int port) {
  if (!SocketsStarted() || port <= 0 || port > 65535) return false;
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) return false;
  sockaddr_in address = Ipv4Address(INADDR_LOOPBACK, port);
  // Windows answers a refused loopback connection only after its SYN retries (about 2 s), so the
  // connection is tried without blocking and given 50 ms, ample for a listener on the same machine. A
  // refusal is reported in the exception set and ends the wait at once: start-up probes every few
  // milliseconds, and a full 50 ms per refused probe would stretch its minute-long wait elevenfold.
  u_long nonBlocking = 1;
  ioctlsocket(s, FIONBIO, &nonBlocking);
  bool connected = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (!connected && WSAGetLastError() == WSAEWOULDBLOCK) {
    fd_set writable, failed;
    FD_ZERO(&writable);
    FD_SET(s, &writable);
    FD_ZERO(&failed);
    FD_SET(s, &failed);
    timeval wait{0, 50000};
    connected = select(0, nullptr, &writable, &failed, &wait) == 1 && FD_ISSET(s, &writable);
  }
  closesocket(s);
  return connected;
}
