// The atomic replace against the real Windows file system.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace {

// A second name of another file, planted where a replacement used to be written (the file's name with
// ".new-<process id>"), is neither written through nor taken over.
TEST(Files, ReplacingAFileWritesThroughNoPlantedName) {
  TempFolder folder;
  folder.Write("victim", "secret");
  folder.Write("g.ini", "old");
  std::string target = folder.Inside() + "\\g.ini";
  std::string planted = target + ".new-" + std::to_string(GetCurrentProcessId());
  ASSERT_TRUE(CreateHardLinkA(planted.c_str(), (folder.Inside() + "\\victim").c_str(), nullptr));

  ASSERT_TRUE(ReplaceFileAtomically(target, "new"));
  EXPECT_EQ(folder.Read("victim"), "secret");
  EXPECT_EQ(folder.Read("g.ini"), "new");
  EXPECT_NE(GetFileAttributesA(planted.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
