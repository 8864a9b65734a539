/*
 * Checks the conversions between UTF-8, UTF-16 and the ANSI code page, and the path functions that
 * build on ANSI text. Expected texts are written in UTF-8, so ANSI results are converted or
 * compared with GBK bytes spelled out in hex.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/texts.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace {

const std::string kCandidateFolderGbk = "\xBF\xBC\xC9\xFA\xCE\xC4\xBC\xFE\xBC\xD0";  // 考生文件夹

TEST(Codepage, GbkRoundTripsAndUnmappableBecomesQuestionMark) {
  EXPECT_EQ(Utf8ToAnsi("考生文件夹"), kCandidateFolderGbk);
  EXPECT_EQ(AnsiToUtf8(kCandidateFolderGbk), "考生文件夹");
  EXPECT_EQ(AnsiToUtf16(kCandidateFolderGbk), u"考生文件夹");
  EXPECT_EQ(Utf16ToAnsi(u"a考b"), "a\xBF\xBC" "b");
  // One character gives one question mark, although the emoji takes four bytes in UTF-8 and two
  // units in UTF-16.
  EXPECT_EQ(Utf8ToAnsi("a😀b"), "a?b");
  EXPECT_EQ(Utf16ToAnsi(u"x😀y"), "x?y");
  EXPECT_EQ(AnsiToUtf8("ok\xFF"), "ok?");  // a lone lead byte at the end
  // 0xC3 opens a two-byte sequence that the bracket cannot complete, so just that byte is replaced
  // and the bracket survives.
  EXPECT_EQ(Utf8ToAnsi("\xC3("), "?(");
  EXPECT_EQ(AnsiToUtf16("a\xFF"), u"a?");
}

TEST(Texts, MessagesAreAnsiBytes) {
  EXPECT_EQ(AnsiToUtf8(MessageString(MSG_CONFIG_MISSING)), "程序找不到配制文件(错误代码:-1)");
  EXPECT_EQ(AnsiToUtf8(MessageString(MSG_SERVER_NOT_STARTED)), "服务器未能启动(错误代码:-4)");
  EXPECT_EQ(MessageString(999), "");
}

#ifndef _WIN32  // Windows paths are the OS paths there
// C: in either case stands for the home folder; another drive letter is dropped, so D:\data
// becomes /data and would come back without its drive.
TEST(Paths, InsidePathsMapToTheHomeFolder) {
  std::string home = std::getenv("HOME");
  EXPECT_EQ(NativePath("C:\\" + kCandidateFolderGbk), home + "/考生文件夹");
  EXPECT_EQ(NativePath("c:\\WORK\\a"), home + "/WORK/a");
  EXPECT_EQ(NativePath("C:"), home);
  EXPECT_EQ(NativePath("\\tmp\\x"), "/tmp/x");
  EXPECT_EQ(NativePath("D:\\data"), "/data");
  EXPECT_EQ(InsidePath(home + "/考生文件夹"), "C:\\" + kCandidateFolderGbk);
  EXPECT_EQ(InsidePath("/tmp/x"), "\\tmp\\x");
}
#endif

TEST(Paths, ExistenceIgnoresTrailingSeparatorsAndOverlongPaths) {
  TempFolder folder;
  folder.Write("f.txt", "x");
  EXPECT_TRUE(PathExists(folder.Inside() + "\\f.txt"));
  EXPECT_TRUE(PathExists(folder.Inside() + "\\\\"));
  EXPECT_FALSE(PathExists(folder.Inside() + "\\missing"));
  EXPECT_FALSE(PathExists(""));
  // Each added \. still names the same existing folder, so the refusal below comes from the
  // length, 260 characters or more.
  std::string deep = folder.Inside();
  while (deep.size() <= 259) deep += "\\.";
  EXPECT_FALSE(PathExists(deep));
  EXPECT_FALSE(PathExists(std::string(100000, 'a')));
}

TEST(Paths, InstallFolderIsTheTestBinarysFolder) {
  std::string folder = GetInstallFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '\\');
#ifdef _WIN32
  EXPECT_TRUE(std::filesystem::exists(folder + "\\unit_tests.exe"));
#else
  EXPECT_TRUE(std::filesystem::exists(NativePath(folder) + "/unit_tests"));
#endif
}

}  // namespace
