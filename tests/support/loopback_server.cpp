/*
 * Runs a background thread that takes loopback connections one after another, records what each
 * client sent and passes it to the test's callback for the bytes to send back. The constructor has
 * the socket listening and the port known before the thread starts, so a client may connect as
 * soon as the object exists. Waits for a client are cut into 20 ms polls that recheck the stop
 * flag, which lets the destructor join the thread.
 */
#include "support/loopback_server.h"

#ifdef _WIN32
#include <winsock2.h>
#else
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

#ifdef _WIN32
// Winsock spellings of the POSIX calls; under Wine the socket is a loopback socket of the Linux host.
constexpr int SOCK_CLOEXEC = 0;
constexpr int MSG_NOSIGNAL = 0;
constexpr short POLLRDHUP = POLLIN;  // readable without data: the client has gone
// Runs during static initialisation, so Winsock is started before main can create a server.
const bool started = [] {
  WSADATA data;
  return WSAStartup(MAKEWORD(2, 2), &data) == 0;
}();
int poll(pollfd* fds, unsigned long count, int timeout) { return WSAPoll(fds, count, timeout); }
int close(int fd) { return closesocket(static_cast<SOCKET>(fd)); }
int accept4(int fd, sockaddr* address, int* size, int) {
  return static_cast<int>(accept(static_cast<SOCKET>(fd), address, size));
}
using socklen_t = int;
#endif

// A closed or failed connection also counts as readable; the recv or accept that follows reports
// it.
bool WaitReadable(int fd, const std::atomic<bool>& stop) {
  pollfd p{};
  p.fd = fd;
  p.events = POLLIN;
  while (!stop) {
    int n = poll(&p, 1, 20);
    if (n > 0) return true;
    if (n < 0) return false;
  }
  return false;
}

// Reads the head and, when it names one, a body of Content-Length bytes.
std::string ReadRequest(int fd, const std::atomic<bool>& stop) {
  std::string request;
  // Stays at npos until the blank line arrives, then becomes the full size: a 60-byte head with
  // Content-Length: 5 gives 60 + 4 + 5 = 69.
  size_t wanted = std::string::npos;
  char buffer[65536];
  while (request.size() < wanted && WaitReadable(fd, stop)) {
    ssize_t n = recv(fd, buffer, static_cast<int>(sizeof buffer), 0);
    if (n <= 0) break;
    request.append(buffer, static_cast<size_t>(n));
    size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos) continue;
    size_t length = 0;
    size_t at = request.find("Content-Length: ");
    // Comparing with headEnd keeps the same words in a body from being taken for the header.
    if (at != std::string::npos && at < headEnd) length = std::strtoul(request.c_str() + at + 16, nullptr, 10);
    wanted = headEnd + 4 + length;
  }
  return request;
}

}  // namespace

LoopbackServer::LoopbackServer(Answer answer, std::chrono::milliseconds bytePause)
    : answer_(std::move(answer)), bytePause_(bytePause) {
  listener_ = static_cast<int>(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(listener_, 16) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    throw std::runtime_error("cannot listen on a loopback port");
  // Port 0 in the bind let the system pick a free port, which getsockname wrote back into address.
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
  stop_ = true;
  // Joined before the close, because the thread still polls the listener until it sees the flag.
  thread_.join();
  close(listener_);
}

std::vector<std::string> LoopbackServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::string LoopbackServer::Response(const std::string& status, const std::string& body) {
  return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

void LoopbackServer::Serve() {
  while (WaitReadable(listener_, stop_)) {
    int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    Handle(connection);
    close(connection);
  }
}

void LoopbackServer::Handle(int connection) {
  std::string request = ReadRequest(connection, stop_);
  {
    // Recorded before the answer goes out, so a client that has its reply finds its request in the
    // list.
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
  }
  std::optional<std::string> reply = answer_(request);
  if (!reply) {
    pollfd p{};
    p.fd = connection;
    p.events = POLLRDHUP;
    // Poll returns 0 while the client stays; its hanging up ends the hold too.
    while (!stop_ && poll(&p, 1, 20) == 0) {
    }
    return;
  }
  size_t piece = bytePause_.count() > 0 ? 1 : reply->size();
  for (size_t sent = 0; sent < reply->size() && !stop_;) {
    int length = static_cast<int>(std::min(piece, reply->size() - sent));
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test program.
    ssize_t n = send(connection, reply->data() + sent, length, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<size_t>(n);
    std::this_thread::sleep_for(bytePause_);
  }
}
