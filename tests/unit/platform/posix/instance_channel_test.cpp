#include "platform/instance_channel.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace {

std::string UniqueName(const char* test) { return std::string("examhost-test-") + test + "-" + std::to_string(getpid()); }

// Waits until a request is waiting on the channel, then takes it.
bool AnswerOne(int channel) {
  pollfd waiting{channel, POLLIN, 0};
  return poll(&waiting, 1, 5000) == 1 && AcceptActivation(channel);
}

TEST(InstanceChannel, TheHolderIsFoundWithoutAnsweringAndServesRequestsLater) {
  std::string name = UniqueName("lock");
  EXPECT_FALSE(RequestActivation(name)) << "nobody holds the channel";
  int channel = ClaimInstanceChannel(name);
  ASSERT_GE(channel, 0);
  EXPECT_EQ(ClaimInstanceChannel(name), -1) << "a second start cannot claim it";
  // The holder is busy (its start-up, a hand-in): requests are taken at once and wait for it, even after
  // their senders ended.
  EXPECT_TRUE(RequestActivation(name));
  EXPECT_TRUE(RequestActivation(name));
  EXPECT_TRUE(AnswerOne(channel));
  EXPECT_TRUE(AnswerOne(channel));
  EXPECT_FALSE(AcceptActivation(channel)) << "nothing waiting: the window is not stalled";

  CloseInstanceChannel(channel);
  EXPECT_FALSE(RequestActivation(name));
  int again = ClaimInstanceChannel(name);
  EXPECT_GE(again, 0) << "a closed channel can be claimed by the next start";
  CloseInstanceChannel(again);
}

// The abstract address of the channel `name` that this process holds, as the kernel lists it.
std::string HeldAddress(const std::string& name) {
  std::ifstream sockets("/proc/net/unix");
  for (std::string line; std::getline(sockets, line);) {
    size_t at = line.find(" @" + name + ".");
    if (at != std::string::npos) return line.substr(at + 2);
  }
  return "";
}

// Connects to the channel at the abstract address `full` and sends `text`; the socket stays open.
int ConnectAndSend(const std::string& full, const char* text) {
  int peer = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  full.copy(address.sun_path + 1, full.size());
  if (connect(peer, reinterpret_cast<sockaddr*>(&address),
              static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + full.size())) != 0)
    return -1;
  send(peer, text, std::strlen(text), MSG_NOSIGNAL);
  return peer;
}

TEST(InstanceChannel, AnotherUserCanNeitherActivateNorBeBlocked) {
  if (getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  std::string name = UniqueName("users");
  int channel = ClaimInstanceChannel(name);
  ASSERT_GE(channel, 0);
  // Another user's start finds no holder under its own name, can claim that name, and is not taken for
  // an activation on this one.
  std::string address = HeldAddress(name);
  ASSERT_NE(address, "");
  pid_t child = fork();
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    bool own = RequestActivation(name);
    int claimed = ClaimInstanceChannel(name);
    int peer = ConnectAndSend(address, "activate\n");
    _exit(own || claimed < 0 || peer < 0 ? 1 : 0);
  }
  EXPECT_FALSE(AnswerOne(channel)) << "a request of another user was taken for an activation";
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  CloseInstanceChannel(channel);
}

TEST(InstanceChannel, OtherTrafficIsNoActivation) {
  std::string name = UniqueName("garbage");
  int channel = ClaimInstanceChannel(name);
  ASSERT_GE(channel, 0);
  int peer = ConnectAndSend(HeldAddress(name), "quit\nnow\n");
  ASSERT_GE(peer, 0);
  EXPECT_FALSE(AnswerOne(channel));
  close(peer);
  CloseInstanceChannel(channel);
}

}  // namespace
