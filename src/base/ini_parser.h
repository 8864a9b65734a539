#pragma once
// Reading and editing INI text with the conventions of Windows private-profile files: names match without
// regard to case; the first matching section and the first matching key in it win; blanks around names
// and values are removed (^Z counts as a blank); one pair of matching quotes around a value is removed; a
// zero byte ends a name or a value; only a line that begins with ';' is a comment; a header's name runs to
// its last ']'; a key line is split at its first '='. A line without '=' (and so "[Name" without its ']')
// names a key that has no value: reading it gives the caller's default, as Windows does, and it hides a
// later line of the same name as any first key does. A lead byte stands alone unless the byte after it can end a double-byte
// character. A file that begins with a UTF-8 or UTF-16 byte-order mark is read in that encoding, and its
// names and values are handled in the ANSI code page.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The value of `key` in `section`, or nothing when there is no such key or its line has no '='.
std::optional<std::string> IniFindValue(std::string_view content, std::string_view section,
                                        std::string_view key);

// The keys of INI text parsed once: answers as IniFindValue does, for reading many keys of one file.
class IniIndex {
 public:
  explicit IniIndex(std::string_view content);
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;

 private:
  // By section and key name, folded for comparison; only the first section and key of a name count. A key
  // from a line without '=' has no value.
  std::unordered_map<std::string, std::unordered_map<std::string, std::optional<std::string>>> sections_;
};

// Every section header and key line of the text in file order, with 1-based line numbers (a section
// entry has an empty key). Values as IniFindValue returns them (a key line without '=' listed with an empty
// value); names as written.
struct IniEntry {
  std::string section;
  std::string key;
  std::string value;
  int line = 0;
};
std::vector<IniEntry> IniEntries(std::string_view content);

// Reads an integer the way the system reads INI integers: blanks skipped, an optional minus sign, then the
// leading decimal digits (none reads 0, blanks alone included; the value wraps around as a 32-bit number).
// False for an empty value, which counts as absent.
bool IniParseInt(std::string_view value, int& out);

// `content` with `key` in `section` set to `value`. An existing value is replaced where it stands, a
// missing key is added at the end of its section, a missing section at the end of the text; every other
// byte stays as it was. Names and value are given in the ANSI code page and written in the file's own
// encoding (UTF-8 after its byte-order mark). Nothing when the text cannot be edited safely (a UTF-16 file).
std::optional<std::string> IniSetValue(std::string_view content, std::string_view section,
                                       std::string_view key, std::string_view value);
