// The system's name on both systems: read from the system (the registry's product name, os-release's pretty
// name), one line of text the update check can send as it is.
#include <gtest/gtest.h>

#include "platform/os_name.h"

namespace {

TEST(OsNameContract, IsTheSystemsOwnNameOnOneLine) {
  std::string name = GetOsName();
  EXPECT_FALSE(name.empty());
  EXPECT_NE(name, "unknown") << "the system's own source could not be read";
  EXPECT_EQ(name.find_first_of("\r\n\""), std::string::npos) << name;
  EXPECT_EQ(name, GetOsName()) << "the same name on every call";
}

}  // namespace
