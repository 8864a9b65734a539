// The instance channel on Windows: a second start that comes while the first has no window yet (it is
// still starting its servers) leaves a request that waits for the window, scoped to the install folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/files.h"
#include "platform/instance_channel.h"

namespace {

std::string UniqueName(const char* test) {
  return std::string("examhost-test-") + test + "-" + std::to_string(GetCurrentProcessId());
}

TEST(ActivationRequest, MadeBeforeTheWindowExistsIsKeptUntilTaken) {
  std::string name = UniqueName("early");
  EXPECT_FALSE(RequestActivation(name)) << "nobody holds the channel";
  int channel = ClaimInstanceChannel(name);
  ASSERT_GE(channel, 0);
  EXPECT_EQ(ClaimInstanceChannel(name), -1) << "a second start cannot claim it";
  EXPECT_FALSE(AcceptActivation(channel)) << "nothing asked yet";

  EXPECT_TRUE(RequestActivation(name)) << "no window yet: the request is kept";
  EXPECT_TRUE(RequestActivation(name));
  EXPECT_TRUE(AcceptActivation(channel)) << "the window, once made, finds it";
  EXPECT_FALSE(AcceptActivation(channel)) << "and brings itself to the front once";

  CloseInstanceChannel(channel);
  EXPECT_FALSE(RequestActivation(name));
  int again = ClaimInstanceChannel(name);
  ASSERT_GE(again, 0) << "a closed channel can be claimed by the next start";
  EXPECT_FALSE(AcceptActivation(again)) << "a new holder starts without a request";
  CloseInstanceChannel(again);
}

TEST(ActivationRequest, OfAnotherInstallFolderIsNotKept) {
  std::string name = UniqueName("folders");
  std::string folder = GetInstallFolder();
  int channel = ClaimInstanceChannel(name);
  ASSERT_GE(channel, 0);
  SetInstallFolder(folder + "\\other install");
  bool taken = RequestActivation(name);
  int other = ClaimInstanceChannel(name);
  SetInstallFolder(folder);
  EXPECT_FALSE(taken);
  EXPECT_GE(other, 0) << "another install runs side by side";
  EXPECT_FALSE(AcceptActivation(channel));
  CloseInstanceChannel(other);
  CloseInstanceChannel(channel);
}

}  // namespace
