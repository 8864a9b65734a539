#include "platform/instance_channel.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

// The channel is an abstract Unix socket named after the caller's name, the install folder and the user id.
// Abstract names are shared by every user of the machine and by every display, hence the user id in the
// name and the peer check on both sides.

namespace {

constexpr char kRequest[] = "activate\n";
constexpr int kSendSeconds = 5;
constexpr int kBacklog = 16;
// The holder binds and then listens: a request in between is refused, so it is tried again briefly.
constexpr int kConnectAttempts = 10;
constexpr useconds_t kConnectPauseUs = 20000;

// A digest (64-bit FNV-1a) of the running program's folder, as the system names it.
std::string InstallFolderDigest() {
  std::error_code error;
  std::string folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string();
  uint64_t digest = 14695981039346656037ull;
  for (unsigned char c : folder) digest = (digest ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
  return hex;
}

socklen_t ChannelAddress(const std::string& name, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  static const std::string folder = InstallFolderDigest();
  std::string full = name + "." + folder + "." + std::to_string(getuid());
  size_t room = sizeof address.sun_path - 1;  // the first byte stays 0: an abstract name
  if (full.size() > room) full.resize(room);
  std::memcpy(address.sun_path + 1, full.data(), full.size());
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + full.size());
}

bool PeerIsSameUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

void SetTimeout(int fd, int seconds) {
  timeval limit{seconds, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

// Reads what the other side sends, up to `expected`'s length; true when it is exactly that.
bool Receive(int fd, const char* expected) {
  size_t length = std::strlen(expected);
  std::string got;
  char buffer[16];
  while (got.size() < length) {
    ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    got.append(buffer, static_cast<size_t>(n));
  }
  return got == expected;
}

bool Connect(int fd, const std::string& name) {
  sockaddr_un address;
  socklen_t size = ChannelAddress(name, address);
  for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), size) == 0) return true;
    if (errno != ECONNREFUSED) return false;
    usleep(kConnectPauseUs);
  }
  return false;
}

bool Send(int fd, const char* text) {
  size_t length = std::strlen(text);
  return send(fd, text, length, MSG_NOSIGNAL) == static_cast<ssize_t>(length);
}

}  // namespace

int ClaimInstanceChannel(const std::string& name) {
  // Non-blocking, so that a request which went away before it was taken cannot stall the window.
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  sockaddr_un address;
  socklen_t size = ChannelAddress(name, address);
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd, kBacklog) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool RequestActivation(const std::string& name) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  SetTimeout(fd, kSendSeconds);
  bool delivered = Connect(fd, name) && PeerIsSameUser(fd) && Send(fd, kRequest);
  close(fd);
  return delivered;
}

bool AcceptActivation(int channel) {
  int fd = accept4(channel, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return false;
  SetTimeout(fd, 1);
  // The request stays readable after its sender has ended; the peer's credentials are those it connected with.
  bool activate = PeerIsSameUser(fd) && Receive(fd, kRequest);
  close(fd);
  return activate;
}

void CloseInstanceChannel(int channel) {
  if (channel >= 0) close(channel);
}
