// The file services on both systems, on inside paths (ANSI code page, backslashes): whole reads, all-or-
// nothing replacements, one folder level at a time, renames that replace only when asked.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/codepage.h"
#include "platform/file_moves.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace {

// Counts direct entries only: a subfolder counts as one whatever it holds, while a leftover
// temporary file raises the count under whatever name it has.
size_t EntriesIn(const std::string& nativeFolder) {
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(nativeFolder)) ++entries;
  return entries;
}

TEST(FilesContract, AReadGivesTheWholeFileOrLeavesTheBufferAlone) {
  TempFolder folder;
  // The length is given because the zero byte would otherwise end the string early. The literal is
  // split because c is a hex digit and would be read into the \x1A escape. Windows text mode would
  // alter \r\n and stop at 0x1A.
  const std::string bytes("a\0b\r\n\x1A" "c", 7);
  folder.Write("data.bin", bytes);
  std::string read;
  ASSERT_TRUE(ReadFileBytes(folder.Inside() + "\\data.bin", read));
  EXPECT_EQ(read, bytes) << "read as it is stored: no text-mode translation";

  // A folder is tried as well as a missing file, because Linux lets a folder be opened for reading
  // and fails only at the read itself.
  for (const std::string& unreadable : {folder.Inside(), folder.Inside() + "\\missing.bin"}) {
    std::string kept = "kept";
    EXPECT_FALSE(ReadFileBytes(unreadable, kept)) << unreadable;
    EXPECT_EQ(kept, "kept") << unreadable;
  }
}

TEST(FilesContract, AReplacementIsWholeOrNothing) {
  TempFolder folder;
  const std::string report = folder.Inside() + "\\" + Utf8ToAnsi("报告.txt");
  // This call creates the file. Its text has 17 bytes and the next one 6, so a tail left by
  // overwriting in place would show in the read.
  ASSERT_TRUE(ReplaceFileAtomically(report, "first, and longer"));
  ASSERT_TRUE(ReplaceFileAtomically(report, "second"));
  std::string read;
  ASSERT_TRUE(ReadFileBytes(report, read));
  EXPECT_EQ(read, "second");

  EXPECT_FALSE(ReplaceFileAtomically(folder.Inside() + "\\missing\\a.txt", "x"));
  EXPECT_FALSE(PathExists(folder.Inside() + "\\missing"));
  folder.Write("sub/keep.txt", "x");
  EXPECT_FALSE(ReplaceFileAtomically(folder.Inside() + "\\sub", "x")) << "a folder is not replaced by a file";
  EXPECT_TRUE(IsFolder(folder.Inside() + "\\sub"));
  // The two are the report and sub; keep.txt lies inside sub and is not counted.
  EXPECT_EQ(EntriesIn(folder.Native()), 2u) << "no temporary file is left beside";
}

TEST(FilesContract, FoldersAreCreatedOneLevelAtATime) {
  TempFolder folder;
  const std::string work = folder.Inside() + "\\WORK";
  EXPECT_FALSE(IsFolder(work));
  EXPECT_TRUE(CreateFolder(work));
  EXPECT_TRUE(IsFolder(work));
  EXPECT_TRUE(PathExists(work + "\\"));
  EXPECT_FALSE(CreateFolder(work)) << "it exists already";
  EXPECT_FALSE(CreateFolder(folder.Inside() + "\\a\\b")) << "its parent is missing";
  EXPECT_FALSE(PathExists(folder.Inside() + "\\a"));

  folder.Write("file.txt", "x");
  EXPECT_TRUE(PathExists(folder.Inside() + "\\file.txt"));
  EXPECT_FALSE(IsFolder(folder.Inside() + "\\file.txt"));
}

TEST(FilesContract, ARenameReplacesOnlyWhenAsked) {
  TempFolder folder;
  const std::string from = folder.Inside() + "\\from.txt", to = folder.Inside() + "\\to.txt";
  folder.Write("from.txt", "from");
  folder.Write("to.txt", "to");
  EXPECT_FALSE(RenameFile(from, to, false));
  EXPECT_EQ(folder.Read("from.txt"), "from");
  EXPECT_EQ(folder.Read("to.txt"), "to");

  EXPECT_TRUE(RenameFile(from, to, true));
  EXPECT_FALSE(PathExists(from));
  EXPECT_EQ(folder.Read("to.txt"), "from");
  // The forced rename above freed this name, so the same file moves back, and removing it below
  // empties the folder.
  EXPECT_TRUE(RenameFile(to, from, false)) << "a free name is taken without replacing";

  EXPECT_TRUE(RemoveFile(from));
  EXPECT_FALSE(RemoveFile(from)) << "already gone";
  EXPECT_EQ(EntriesIn(folder.Native()), 0u);
}

}  // namespace
