// Preparing the candidate's working folders on both systems, with the folders configured inside a test
// folder: each missing folder is made one level at a time, what is there is kept. How the default folder
// and C: map to the home folder on Linux is tested in posix/.
#include "window/workspace.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/files.h"
#include "support/temp_folder.h"
#ifndef _WIN32
#include "support/temp_home.h"
#endif

namespace {

class PrepareWorkspaceContract : public testing::Test {
 protected:
  // Prepares the workspace of a configuration whose candidate folder is `candidate` below the test folder.
  void Prepare(const std::string& subpath, const std::string& updateFolder) {
    folder.Write("global.ini",
                 "[personal_exam]\r\npath = " + Inside(candidate) + "\r\nsubpath = " + subpath + "\r\n");
    PrepareWorkspace(IniFile(Inside("global.ini")), Inside(updateFolder));
  }
  std::string Inside(const std::string& relative) const { return folder.Inside() + "\\" + relative; }

#ifndef _WIN32
  TempHome home;  // C:\WORK is made in the program's C:, which is the home folder on Linux
#endif
  TempFolder folder;
  const std::string candidate = Utf8ToAnsi("考生文件夹");
};

TEST_F(PrepareWorkspaceContract, MakesEachMissingFolderOneLevelDeepAndKeepsWhatIsThere) {
  const std::string kept = Inside(candidate + "\\1\\keep.txt");
  ASSERT_TRUE(CreateFolder(Inside(candidate)) && CreateFolder(Inside(candidate + "\\1")));
  ASSERT_TRUE(ReplaceFileAtomically(kept, "old"));
  Prepare("a\\b,a,1", "update");

  EXPECT_TRUE(IsFolder(Inside(candidate + "\\a")));
  EXPECT_FALSE(PathExists(Inside(candidate + "\\a\\b"))) << "its parent did not exist yet when it was tried";
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(kept, bytes));
  EXPECT_EQ(bytes, "old");
  EXPECT_TRUE(IsFolder(Inside("update")));
  EXPECT_TRUE(IsFolder("C:\\WORK"));
}

TEST_F(PrepareWorkspaceContract, SkipsFoldersWhoseParentIsMissing) {
  Prepare("x", "missing\\update");
  EXPECT_TRUE(IsFolder(Inside(candidate + "\\x")));
  EXPECT_FALSE(PathExists(Inside("missing")));
}

}  // namespace
