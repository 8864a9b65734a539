#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace {

// Anyone who can write the folder may place a link where a replacement is written; the write must neither
// follow it nor change the mode of what it points to, and the replaced file keeps its own mode.
TEST(Files, ReplacingAFileFollowsNoPlantedLink) {
  namespace fs = std::filesystem;
  TempFolder folder;
  std::string victim = folder.Write("victim", "secret");
  fs::permissions(victim, fs::perms::owner_read | fs::perms::owner_write);
  std::string target = folder.Write("g.ini", "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(victim, target + ".new-" + std::to_string(getpid()));
  fs::create_symlink(victim, target + ".new-XXXXXX");

  ASSERT_TRUE(ReplaceFileAtomically(folder.Inside() + "\\g.ini", "new"));
  EXPECT_EQ(folder.Read("victim"), "secret");
  EXPECT_EQ(fs::status(victim).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(fs::is_symlink(target));
  EXPECT_EQ(folder.Read("g.ini"), "new");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Native())) ++entries;
  EXPECT_EQ(entries, 4u);  // the victim, the file and the two links: no temporary file left
}

}  // namespace
