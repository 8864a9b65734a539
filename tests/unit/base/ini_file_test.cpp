/*
 * Exercises INI reading and writing on real files: tests put bytes on disk, go through IniFile or
 * the free read functions, then compare the result or the file's exact bytes. Paths for the reader
 * are built from Inside() with backslashes, paths for std::filesystem from Native(). Most
 * expectations concern edges: which file is chosen, what an output variable holds after a failed
 * read, and what a write leaves untouched.
 */
#include "base/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// One folder passes through the three states as files are added, with Configuration called anew
// after each change. With neither file present the path still names global.ini-dist, and once
// global.ini exists it wins although the -dist file is still there.
TEST(IniFile, ChoosesGlobalIniThenDistThenMissing) {
  TempFolder install;
  EXPECT_EQ(IniFile::Configuration(install.Inside()).State(), INI_MISSING);
  EXPECT_EQ(IniFile::Configuration(install.Inside()).Path(), install.Inside() + "\\conf\\global.ini-dist");

  install.Write("conf/global.ini-dist", "[server]\nport=2000\n");
  IniFile dist = IniFile::Configuration(install.Inside());
  EXPECT_EQ(dist.State(), INI_DIST);
  int port = 0;
  ASSERT_TRUE(dist.ReadInt("server", "port", port));
  EXPECT_EQ(port, 2000);
  // Writes go to the -dist file; no global.ini is made.
  EXPECT_TRUE(dist.WriteInt("server", "port", 2001));
  EXPECT_EQ(install.Read("conf/global.ini-dist"), "[server]\nport=2001\n");
  EXPECT_FALSE(fs::exists(install.Native() + "/conf/global.ini"));

  install.Write("conf/global.ini", "[server]\nport=1000\n");
  IniFile global = IniFile::Configuration(install.Inside());
  EXPECT_EQ(global.State(), INI_FOUND);
  EXPECT_EQ(global.Path(), install.Inside() + "\\conf\\global.ini");
}

// INI_FOUND from an explicit path says nothing about the disk; Exists() does. Reads from the
// absent file leave the caller's variables as they were, so "kept" and 5 survive.
TEST(IniFile, ExplicitPathIsTakenUnchecked) {
  IniFile file("C:\\nowhere\\criteria.ini");
  EXPECT_EQ(file.State(), INI_FOUND);
  EXPECT_FALSE(file.Exists());
  std::string buffer = "kept";
  EXPECT_EQ(file.ReadString("score", "all_score", buffer, 260), 0u);
  EXPECT_EQ(buffer, "kept");
  int value = 5;
  EXPECT_FALSE(file.ReadInt("score", "all_score", value));
  EXPECT_EQ(value, 5);
}

// The size passed to ReadString includes room for a terminator: 32 gives 31 of the 40 characters.
TEST(IniFile, ReadsCutValuesAndMarkAbsentIntegers) {
  TempFolder folder;
  folder.Write("a.ini", "[server]\nindex=" + std::string(40, 'x') + "\nport=abc\n");
  IniFile file(folder.Inside() + "\\a.ini");
  std::string index;
  EXPECT_EQ(file.ReadString("server", "index", index, 32), 31u);
  EXPECT_EQ(index, std::string(31, 'x'));
  int value = 0;
  ASSERT_TRUE(file.ReadInt("server", "port", value));
  EXPECT_EQ(value, 0);  // "abc" reads 0, not absent
  // True does not mean the key was found: in a readable file a missing key also succeeds, and the
  // caller must compare the value with INI_ABSENT.
  ASSERT_TRUE(file.ReadInt("server", "missing", value));
  EXPECT_EQ(value, INI_ABSENT);
  // The free functions return the caller's own default instead, for a missing key as for a missing
  // file.
  EXPECT_EQ(ReadIniInt(folder.Inside() + "\\a.ini", "server", "missing", -1712), -1712);
  EXPECT_EQ(ReadIniString(folder.Inside() + "\\none.ini", "s", "k", "dflt", 260), "dflt");
}

// The file is removed after the IniFile was made, so the write itself must notice the loss rather
// than rely on an earlier check.
TEST(IniFile, WriteIntNeverCreatesAndRespectsReadOnly) {
  TempFolder folder;
  std::string path = folder.Write("g.ini", "[server]\nport=1\n");
  IniFile file(folder.Inside() + "\\g.ini");
  fs::remove(path);
  EXPECT_FALSE(file.WriteInt("server", "port", 2));
  EXPECT_FALSE(fs::exists(path));

  folder.Write("g.ini", "[server]\nport=1\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(file.WriteInt("server", "port", 2));
  EXPECT_EQ(folder.Read("g.ini"), "[server]\nport=1\n");
}

// The new value is longer than the old one, "1" to "10001", yet the comment and the blanks around
// '=' must survive.
TEST(IniFile, WriteIntReplacesTheFileWhole) {
  TempFolder folder;
  std::string path = folder.Write("g.ini", "; keep me\n[server]\nport = 1\n");
  IniFile file(folder.Inside() + "\\g.ini");
  EXPECT_TRUE(file.WriteInt("server", "port", 10001));
  EXPECT_EQ(folder.Read("g.ini"), "; keep me\n[server]\nport = 10001\n");
  // Nothing is left beside it.
  size_t entries = 0;
  // The count includes g.ini itself, so a leftover temporary file would make it 2.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Native())) ++entries;
  EXPECT_EQ(entries, 1u);
}

// Exists() is true for a folder too, so callers cannot take it as proof that a read or write will
// work.
TEST(IniFile, FolderInPlaceOfTheFileReadsDefaultsAndWritesNothing) {
  TempFolder folder;
  fs::create_directories(folder.Native() + "/dir.ini");
  IniFile file(folder.Inside() + "\\dir.ini");
  EXPECT_TRUE(file.Exists());
  std::string buffer = "x";
  EXPECT_EQ(file.ReadString("s", "k", buffer, 260), 0u);
  EXPECT_FALSE(file.WriteInt("s", "k", 1));
  EXPECT_TRUE(fs::is_directory(folder.Native() + "/dir.ini"));
}

TEST(IniFile, WriteStringEditsOnlyThatValue) {
  TempFolder folder;
  folder.Write("g.ini", "; installed\r\n[Version]\r\nversion = 2.0\r\n[server]\r\nport=1\r\n");
  IniFile file(folder.Inside() + "\\g.ini");
  // The section name matches without regard to case, and the CR LF ends and the blanks around '='
  // stay.
  EXPECT_TRUE(file.WriteString("version", "version", "2.1"));
  EXPECT_EQ(folder.Read("g.ini"), "; installed\r\n[Version]\r\nversion = 2.1\r\n[server]\r\nport=1\r\n");
  // Neither the section nor the key is there yet; both are added, and the read then returns the 6
  // characters of "update".
  EXPECT_TRUE(file.WriteString("download", "path", "update"));
  std::string path;
  EXPECT_EQ(file.ReadString("download", "path", path, 260), 6u);
}

TEST(IniFile, ReadCacheParsesOnceUntilItEndsOrTheFileIsWritten) {
  TempFolder folder;
  folder.Write("c.ini", "[p1]\nsize=12\n[P1]\nsize=14\n");
  std::string path = folder.Inside() + "\\c.ini";
  {
    IniReadCache outer;
    // [p1] and [P1] count as one name and the first section wins, so the answer is 12, not 14.
    EXPECT_EQ(ReadIniInt(path, "p1", "SIZE", 0), 12);
    IniReadCache inner;  // served by the outer one
    // This write bypasses IniFile, so the cache cannot know of it and the next read still gives
    // 12.
    folder.Write("c.ini", "[p1]\nsize=16\n");
    EXPECT_EQ(ReadIniInt(path, "p1", "size", 0), 12);
    EXPECT_EQ(ReadIniString(folder.Inside() + "\\none.ini", "p1", "size", "absent", 260), "absent");
    // Writing through IniFile makes cached contents stale. The edit starts from the file on disk,
    // not the cached copy: the next read gives 16 and not 12.
    IniFile(path).WriteString("p1", "color", "ff");
    EXPECT_EQ(ReadIniInt(path, "p1", "size", 0), 16);
    EXPECT_EQ(ReadIniString(path, "p1", "color", "", 260), "ff");
  }
  folder.Write("c.ini", "[p1]\nsize=18\n");
  EXPECT_EQ(ReadIniInt(path, "p1", "size", 0), 18);
}

// A UTF-8 file is edited in UTF-8: names given in GBK find their UTF-8 spelling, and a GBK value is
// written as UTF-8, instead of GBK bytes being appended to the file.
TEST(IniFile, WritesIntoAUtf8FileInUtf8) {
  TempFolder folder;
  const std::string bom = "\xEF\xBB\xBF", section = "\xE8\x8A\x82", key = "\xE9\x94\xAE";  // 节, 键
  folder.Write("u.ini", bom + "[" + section + "]\r\n" + key + "=1\r\n");
  IniFile file(folder.Inside() + "\\u.ini");
  EXPECT_TRUE(file.WriteInt("\xBD\xDA", "\xBC\xFC", 42));
  int value = 0;
  ASSERT_TRUE(file.ReadInt("\xBD\xDA", "\xBC\xFC", value));
  EXPECT_EQ(value, 42);
  EXPECT_TRUE(file.WriteString("\xBD\xDA", "text", "\xD6\xD0"));  // 中
  EXPECT_EQ(folder.Read("u.ini"), bom + "[" + section + "]\r\n" + key + "=42\r\ntext=\xE4\xB8\xAD\r\n");
  std::string text;
  // The length counts GBK bytes handed to the caller, 2, not the 3 bytes that the character takes
  // in the file.
  EXPECT_EQ(file.ReadString("\xBD\xDA", "text", text, 260), 2u);
  EXPECT_EQ(text, "\xD6\xD0");
}

}  // namespace
