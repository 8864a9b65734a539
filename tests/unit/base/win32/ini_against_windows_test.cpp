// The program's INI reader against Windows' own (GetPrivateProfileStringA / IntA) on tricky files: both
// must read the same, except in the rows marked below.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

#include "base/ini_file.h"
#include "support/temp_folder.h"

namespace {

// The last line has no line end, so reading LastKey also covers a value cut off by the end of the
// file. Long has 20 characters, enough for the rows with small sizes to cut it.
const char kMain[] =
    "; comment line at top\r\n[Section1]\r\nKey1=value1\r\n  Key2   =   value two   \r\nKeyQuoted=\"quoted value\"\r\n"
    "KeyQuotedPadded=  \"  inner blanks  \"  \r\nKeySingleQ='single quoted'\r\nKeyUnbalanced=\"abc\r\n"
    "KeyQuoteInner=a \"b\" c\r\nKeySemi=abc ; not a comment?\r\n;KeyCommented=commented\r\n#HashKey=hash\r\n"
    "DupKey=first\r\nDupKey=second\r\nNoEqualsLine\r\nEmptyVal=\r\nEq=a=b\r\nKey With Space = spaced key\r\n"
    "=emptyname\r\nTab\t=\ttabbed\t\r\nLong=0123456789ABCDEFGHIJ\r\nLatin1=caf\xE9\r\n[ Spaced Section ]\r\n"
    "InSpaced=yes\r\n  [Indented]  \r\nInIndented=yes\r\n[section1]\r\nFromDupSection=dup\r\nKey1=fromsecond\r\n"
    "[Ints]\r\ni_12abc=12abc\r\ni_abc=abc\r\ni_neg7=-7\r\ni_pad42= 42 \r\ni_hex=0x10\r\ni_empty=\r\ni_plus5=+5\r\n"
    "i_quoted=\"42\"\r\ni_neg_pad= -3x\r\ni_octal=010\r\n[Unclosed\r\nInUnclosed=1\r\n[Last]\r\nLastKey=lastvalue";

// One file to put on disk before the comparison; the bytes are written as given, so line ends and
// a byte-order mark are part of the case.
struct IniFileCase {
  const char* name;
  std::string bytes;
};

// The rows refer to these files by name. absent.ini is not listed on purpose of its rows: they
// need a path where no file exists.
const IniFileCase kFiles[] = {
    {"main.ini", kMain},
    {"lf.ini", "[S]\nk=v\n[T]\nk=w\n"},
    {"cr_only.ini", "[S]\rk=v\rk2=w\r"},
    {"bom.ini", "\xEF\xBB\xBF[BomSec]\r\nk=v\r\n"},
    {"nosec.ini", "orphan=1\r\n[S]\r\nk=v\r\n"},
    {"dup_same.ini", "[S]\r\na=1\r\n[T]\r\nb=2\r\n[S]\r\nb=3\r\n"},
    {"empty.ini", ""},
};

// Whether a row may read differently, and why.
enum Difference { SAME, OWN_RULE, MAY_DIFFER };

// One lookup made through both readers. The expected value is normally what Windows returns at run
// time, so a row needs none of its own unless it is marked OWN_RULE.
struct Read {
  const char* file;
  const char* section;
  const char* key;
  bool integer;
  const char* defaultText;  // strings: the default; integers: unused (the default is 99)
  // Buffer size for strings, terminator included: 10 leaves "012345678" of Long, and 1 leaves
  // nothing. The same limit cuts a default, as the Missing row shows. Integer rows pass 0, which
  // is not used.
  size_t size;
  Difference difference;
  // Kept as text because integers are compared as text too. An OWN_RULE row must set it, since a
  // null pointer cannot be compared with a string; other rows may leave it out.
  const char* ours = nullptr;  // OWN_RULE: what the reader gives by the system's own rule
};

// OWN_RULE: the system's own rules differ from Windows here, and the row checks the reader's value: its
// integers are decimal digits with an optional minus sign ("0x10" and "+5" read 0, Windows reads 16 and
// 5). MAY_DIFFER: the reader may differ from Windows here; the row is shown, not checked.
const Read kReads[] = {
    {"main.ini", "Section1", "Key1", false, "DEF", 256, SAME},
    {"main.ini", "SECTION1", "key1", false, "DEF", 256, SAME},
    {"main.ini", "section1", "Key2", false, "DEF", 256, SAME},
    {"main.ini", "Section1", "KeyQuoted", false, "DEF", 256, SAME},
    {"main.ini", "Section1", "KeyQuotedPadded", false, "DEF", 256, SAME},
    {"main.ini", "Section1", "KeySingleQ", false, "DEF", 256, SAME},
    {"main.ini", "Section1", "KeyUnbalanced", false, "DEF", 256, SAME},
    {"main.ini", "Section1", "KeyQuoteInner", false, "DEF", 256, SAME},
    {"main.ini", "Section1", "KeySemi", false, "DEF", 256, SAME},
    {"main.ini", "Section1", "KeyCommented", false, "DEF", 256, SAME},
    {"main.ini", "Section1", "#HashKey", false, "DEF", 256, SAME},
    {"main.ini", "Section1", "DupKey", false, "DEF", 256, SAME},
    {"main.ini", "Section1", "NoEqualsLine", false, "DEF", 256, SAME},
    {"main.ini", "Section1", "EmptyVal", false, "DEF", 256, SAME},
    {"main.ini", "Section1", "Eq", false, "DEF", 256, SAME},
    {"main.ini", "Section1", "Key With Space", false, "DEF", 256, SAME},
    {"main.ini", "Section1", "Tab", false, "DEF", 256, SAME},
    // A byte code page 936 leaves undefined: Windows reads the file through Unicode and gives '?', the
    // reader hands the byte on as it stands.
    {"main.ini", "Section1", "Latin1", false, "DEF", 256, MAY_DIFFER},
    {"main.ini", "Section1", "Long", false, "DEF", 10, SAME},
    {"main.ini", "Section1", "Long", false, "DEF", 1, SAME},
    {"main.ini", "Section1", "Missing", false, "0123456789ABC", 10, SAME},
    {"main.ini", "Spaced Section", "InSpaced", false, "DEF", 256, SAME},
    {"main.ini", "Indented", "InIndented", false, "DEF", 256, SAME},
    {"main.ini", "section1", "FromDupSection", false, "DEF", 256, SAME},
    {"main.ini", "Unclosed", "InUnclosed", false, "DEF", 256, SAME},
    {"main.ini", "Ints", "InUnclosed", false, "DEF", 256, SAME},
    {"main.ini", "Last", "LastKey", false, "DEF", 256, SAME},
    {"main.ini", "Ints", "i_12abc", true, nullptr, 0, SAME},
    {"main.ini", "Ints", "i_abc", true, nullptr, 0, SAME},
    {"main.ini", "Ints", "i_neg7", true, nullptr, 0, SAME},
    {"main.ini", "Ints", "i_pad42", true, nullptr, 0, SAME},
    {"main.ini", "Ints", "i_empty", true, nullptr, 0, SAME},
    {"main.ini", "Ints", "i_quoted", true, nullptr, 0, SAME},
    {"main.ini", "Ints", "i_neg_pad", true, nullptr, 0, SAME},
    {"main.ini", "Ints", "i_octal", true, nullptr, 0, SAME},
    {"main.ini", "Ints", "i_missing", true, nullptr, 0, SAME},
    {"main.ini", "Ints", "i_hex", true, nullptr, 0, OWN_RULE, "0"},
    {"main.ini", "Ints", "i_plus5", true, nullptr, 0, OWN_RULE, "0"},
    {"lf.ini", "T", "k", false, "DEF", 256, SAME},
    {"cr_only.ini", "S", "k2", false, "DEF", 256, SAME},
    {"bom.ini", "BomSec", "k", false, "DEF", 256, SAME},
    {"nosec.ini", "", "orphan", false, "DEF", 256, SAME},
    {"nosec.ini", "S", "k", false, "DEF", 256, SAME},
    {"dup_same.ini", "S", "b", false, "DEF", 256, SAME},
    {"empty.ini", "S", "k", false, "DEF", 256, SAME},
    {"absent.ini", "S", "k", false, "DEF", 256, SAME},
    {"absent.ini", "S", "k", true, nullptr, 0, SAME},
};

// Writes all files first, then runs each row through the program's reader and the Windows function
// on the same path. Both results become strings, so one comparison serves text and integers alike.
TEST(IniAgainstWindows, ReadsWhatGetPrivateProfileReads) {
  TempFolder folder;
  for (const IniFileCase& file : kFiles) folder.Write(file.name, file.bytes);
  for (const Read& read : kReads) {
    // The path must be a full one: given a bare file name, the Windows functions look in the
    // Windows folder instead of the current one.
    const std::string path = folder.Inside() + "\\" + read.file;
    // Names the row in failure messages, since all rows run in a single test.
    const std::string row = std::string(read.file) + " [" + read.section + "] " + read.key;
    std::string ours, windows;
    if (read.integer) {
      // The default 99 differs from the 0 that a value without digits gives, so a missing key and
      // "abc" can be told apart.
      ours = std::to_string(ReadIniInt(path, read.section, read.key, 99));
      // The Windows function returns an unsigned number. Without the cast, -7 would print as
      // 4294967289 and never equal the reader's "-7".
      windows = std::to_string(static_cast<int>(GetPrivateProfileIntA(read.section, read.key, 99, path.c_str())));
    } else {
      ours = ReadIniString(path, read.section, read.key, read.defaultText, read.size);
      std::string buffer(read.size, '\0');
      // The returned count leaves out the terminator.
      DWORD n = GetPrivateProfileStringA(read.section, read.key, read.defaultText, buffer.data(),
                                         static_cast<DWORD>(read.size), path.c_str());
      // Cuts the buffer to the characters received; the zero bytes after them would otherwise
      // count in the comparison and make equal values differ.
      windows = buffer.substr(0, n);
    }
    // Only SAME rows hold the reader to Windows. OWN_RULE rows check against the fixed value and
    // mention the Windows result just in the failure message.
    switch (read.difference) {
      case SAME:
        EXPECT_EQ(ours, windows) << row;
        break;
      case OWN_RULE:
        EXPECT_EQ(ours, read.ours) << row << " (Windows reads \"" << windows << "\")";
        break;
      case MAY_DIFFER:
        // Printed and not expected, so a difference here cannot fail the test. Equal results print
        // nothing.
        if (ours != windows) std::printf("known difference, %s: ours \"%s\", Windows \"%s\"\n", row.c_str(),
                                         ours.c_str(), windows.c_str());
        break;
    }
  }
}

}  // namespace
