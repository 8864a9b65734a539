// The instance channel on both systems: one holder per name at a time, released by closing, and a request
// that finds no holder reports it. How a held channel is reached differs by system (a socket on Linux, the
// holder's window on Windows) and is tested in posix/ and win32/.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/instance_channel.h"

namespace {

// Names of their own, so that test programs running side by side do not meet.
std::string ChannelName(const char* test) {
  static const std::string run = std::to_string(std::random_device()());
  return std::string("examhost contract ") + test + " " + run;
}

TEST(InstanceChannelContract, OneHolderPerNameUntilItCloses) {
  const std::string name = ChannelName("one holder");
  const std::string other = ChannelName("other");
  EXPECT_FALSE(RequestActivation(name)) << "nobody holds the channel";
  int first = ClaimInstanceChannel(name);
  ASSERT_GE(first, 0);
  EXPECT_EQ(ClaimInstanceChannel(name), -1) << "a second claim of a held name";
  int beside = ClaimInstanceChannel(other);
  EXPECT_GE(beside, 0) << "another name is another channel";
  EXPECT_FALSE(AcceptActivation(first)) << "no request waits";

  CloseInstanceChannel(first);
  EXPECT_FALSE(RequestActivation(name)) << "a closed channel has no holder";
  int again = ClaimInstanceChannel(name);
  EXPECT_GE(again, 0) << "a closed channel can be claimed by the next start";
  CloseInstanceChannel(again);
  CloseInstanceChannel(beside);
}

}  // namespace
