#include "platform/shortcut.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/posix/shell_link_parser.h"
#include "support/temp_home.h"
#include "unit/platform/shortcut_fixtures.h"

namespace fs = std::filesystem;

namespace {

std::string Fixture(const std::string& name) {
  std::string bytes;
  // This is an EXPECT because an ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(ReadFileBytes(InsidePath(std::string(EXAMHOST_SOURCE_DIR) + "/tests/fixtures/lnk/" + name), bytes))
      << name;
  return bytes;
}

class ShellLinkFixtures : public testing::TestWithParam<LinkCase> {};

TEST_P(ShellLinkFixtures, GiveTheTargetByteForByte) {
  std::string bytes = Fixture(GetParam().file);
  EXPECT_EQ(ShellLinkTarget(bytes), GetParam().target);
  // Any cut-off copy is read without overrunning it; one without the whole header is no link.
  for (size_t size = 0; size < bytes.size(); ++size) {
    auto target = ShellLinkTarget(std::string_view(bytes).substr(0, size));
    // From 0x4C bytes on the answer depends on where the cut falls, so those sizes only have to be
    // read without a crash.
    if (size < 0x4C) {
      EXPECT_EQ(target, std::nullopt);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(MadeByAShellLinkImplementation, ShellLinkFixtures, testing::ValuesIn(kLinkFixtures));

// A minimal shell link: the header with `flags`, then `body`.
std::string Link(uint32_t flags, const std::string& body) {
  std::string header(0x4C, '\0');
  header[0] = 0x4C;
  header.replace(4, 16, std::string("\x01\x14\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16));
  // The flags go in lowest byte first: 0x02 becomes 02 00 00 00 at offset 0x14.
  for (int i = 0; i < 4; ++i) header[0x14 + i] = static_cast<char>(flags >> (8 * i));
  return header + body;
}

std::string Le16(size_t value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }
std::string Le32(size_t value) { return Le16(value & 0xFFFF) + Le16(value >> 16); }

TEST(ShellLinkTarget, FallsBackToTheItemListAndReadsUnicodeLinkInfo) {
  // No link information: a drive item and two file entries (the second with a GBK name).
  auto item = [](char type, const std::string& data) { return Le16(data.size() + 3) + type + data; };
  // An item's length counts its own two bytes and the type byte, so the four drive bytes give 7.
  // The entries take 19 and 23, and with the closing zero length the list is 51 bytes.
  std::string list = item('\x2F', std::string("C:\\\0", 4)) +
                     item('\x31', std::string(11, '\0') + std::string("WORK\0", 5)) +
                     item('\x32', std::string(11, '\0') + std::string("\xB1\xA8\xB8\xE6.txt\0", 9)) + Le16(0);
  EXPECT_EQ(ShellLinkTarget(Link(0x01, Le16(list.size()) + list)), "C:\\WORK\\\xB1\xA8\xB8\xE6.txt");

  // Link information with Unicode paths (header size 0x24): they win over the 8-bit ones.
  std::u16string wide = u"C:\\报告";
  std::string wideBytes;
  for (char16_t unit : wide) wideBytes += Le16(unit);
  // Offsets count from the size field that is put in front later. Nine 32-bit fields end at 0x24,
  // where the 8-bit path starts. Its suffix is at 0x29, the wide path at 0x2A, and five units of
  // two bytes lead to the empty wide suffix at 0x34.
  std::string info = Le32(0x24) + Le32(1) + Le32(0) + Le32(0x24) + Le32(0) + Le32(0x29) + Le32(0x2A) +
                     Le32(0x34);
  info += std::string("x:\\\0\0", 5) + std::string("\0", 1) + wideBytes + std::string("\0\0\0\0", 4);
  std::string body = Le32(info.size() + 4) + info;
  EXPECT_EQ(ShellLinkTarget(Link(0x02, body)), "C:\\\xB1\xA8\xB8\xE6");

  EXPECT_EQ(ShellLinkTarget(Link(0, "")), "");  // a link that names no path
  EXPECT_EQ(ShellLinkTarget(Link(0x02, Le32(0x1000))), std::nullopt);  // link information past the end
  // The letter L is 0x4C, so the first byte fits a link header, but the whole size field reads
  // 0x4C4C4C4C.
  EXPECT_EQ(ShellLinkTarget(std::string(0x4C, 'L')), std::nullopt);
}

TEST(ResolveShortcut, ReadsLnkFilesSymbolicLinksAndDesktopEntries) {
  TempHome home;
  home.Folder().Write("Desktop/notepad.lnk", Fixture("notepad.lnk"));
  home.Folder().Write("Desktop/garbage.lnk", "not a link at all");
  home.Folder().Write("docs/报告 1.txt", "x");
  fs::create_symlink(home.Native("docs/报告 1.txt"), home.Native("Desktop/absolute"));
  // The relative target counts from the folder that holds the link, so it leads from Desktop to
  // docs.
  fs::create_symlink("../docs", home.Native("Desktop/relative"));
  home.Folder().Write("Desktop/report.desktop", "[Desktop Entry]\nType=Link\nURL=file://" + home.Native("docs") +
                                                    "/%E6%8A%A5%E5%91%8A%201.txt\n");
  // The expected target drops the %U placeholder, and a program outside the home keeps its path
  // without a drive letter.
  home.Folder().Write("Desktop/calc.desktop", "[Desktop Entry]\nType=Application\nExec=/usr/bin/calc %U\n");

  struct {
    const char* link;
    bool loaded;
    std::string target;
  } cases[] = {
      {"C:\\Desktop\\notepad.lnk", true, "C:\\windows\\system32\\notepad.exe"},
      {"C:\\Desktop\\absolute", true, Utf8ToAnsi("C:\\docs\\报告 1.txt")},
      {"C:\\Desktop\\relative", true, "C:\\docs"},
      {"C:\\Desktop\\report.desktop", true, Utf8ToAnsi("C:\\docs\\报告 1.txt")},
      {"C:\\Desktop\\calc.desktop", true, "\\usr\\bin\\calc"},
      {"C:\\Desktop\\garbage.lnk", false, "unchanged"},
      {"C:\\Desktop\\none.lnk", false, "unchanged"},
  };
  for (const auto& c : cases) {
    // The marker shows that a failed call leaves the caller's string as it was.
    std::string target = "unchanged";
    EXPECT_EQ(ResolveShortcut(c.link, target), c.loaded) << c.link;
    EXPECT_EQ(target, c.target) << c.link;
  }
}

}  // namespace
