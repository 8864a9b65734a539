#include "base/ini_parser.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "base/mbcs.h"
#include "platform/codepage.h"

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Bom = "\xFF\xFE";
// Blanks around names and values; ^Z, the old end-of-file mark, counts as one.
constexpr std::string_view kBlanks = " \t\r\n\v\f\x1A";

// How the bytes of the text are read: in the ANSI code page (double-byte characters stepped over) or as
// UTF-8 (where no byte of a character can equal an ASCII separator).
enum class Encoding { Ansi, Utf8 };

struct Line {
  size_t begin;  // first byte of the line
  size_t end;    // one past its last byte, before the line end
  size_t next;   // first byte of the next line
};

enum class LineKind { Other, Section, Key };

struct ParsedLine {
  LineKind kind = LineKind::Other;
  std::string_view name;   // section or key name, trimmed and ended by a zero byte
  size_t valueBegin = 0;   // key lines: the value as written (trimmed, quotes included), offsets in the text
  size_t valueEnd = 0;
  bool hasEquals = true;   // false for a key line without '=', which has no value
};

std::string_view Trim(std::string_view text) {
  size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Names and values are C strings to Windows: a zero byte ends them.
std::string_view UpToZero(std::string_view text) { return text.substr(0, text.find('\0')); }

size_t Find(std::string_view text, char c, Encoding encoding) {
  return encoding == Encoding::Utf8 ? text.find(c) : FindChar(text, c);
}

size_t FindLast(std::string_view text, char c, Encoding encoding) {
  return encoding == Encoding::Utf8 ? text.rfind(c) : FindLastChar(text, c);
}

std::vector<Line> SplitLines(std::string_view text, size_t start) {
  std::vector<Line> lines;
  size_t pos = start;
  while (pos < text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      lines.push_back({pos, text.size(), text.size()});
      break;
    }
    size_t next = end + 1;
    if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
    lines.push_back({pos, end, next});
    pos = next;
  }
  return lines;
}

// A header takes the text up to its last ']'; "[Name" without one is read as a key line. A line without
// '=' is a key without a value.
ParsedLine ParseLine(std::string_view text, const Line& line, Encoding encoding) {
  ParsedLine parsed;
  std::string_view trimmed = Trim(text.substr(line.begin, line.end - line.begin));
  if (trimmed.empty() || trimmed.front() == ';') return parsed;
  size_t trimmedEnd = static_cast<size_t>(trimmed.data() - text.data()) + trimmed.size();
  if (trimmed.front() == '[') {
    size_t close = FindLast(trimmed, ']', encoding);
    if (close != std::string_view::npos) {
      parsed.kind = LineKind::Section;
      parsed.name = UpToZero(Trim(trimmed.substr(1, close - 1)));
      return parsed;
    }
  }
  parsed.kind = LineKind::Key;
  size_t eq = Find(trimmed, '=', encoding);
  if (eq == std::string_view::npos) {
    parsed.name = UpToZero(trimmed);
    parsed.valueBegin = parsed.valueEnd = trimmedEnd;
    parsed.hasEquals = false;
    return parsed;
  }
  parsed.name = UpToZero(Trim(trimmed.substr(0, eq)));
  std::string_view value = Trim(trimmed.substr(eq + 1));
  size_t eqOffset = static_cast<size_t>(trimmed.data() - text.data()) + eq + 1;
  parsed.valueBegin = value.empty() ? eqOffset : static_cast<size_t>(value.data() - text.data());
  parsed.valueEnd = parsed.valueBegin + value.size();
  return parsed;
}

char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A name folded for comparison: ASCII letters in lower case, never folding the second byte of a
// double-byte character.
std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (size_t i = 0; i < folded.size(); ++i) {
    if (DoubleByteAt(folded, i)) {
      ++i;
      continue;
    }
    folded[i] = FoldCase(folded[i]);
  }
  return folded;
}

bool NamesEqual(std::string_view a, std::string_view b) { return FoldedName(a) == FoldedName(b); }

// A name as written in the text against a name in the ANSI code page.
bool NameMatches(std::string_view written, std::string_view wanted, Encoding encoding) {
  return encoding == Encoding::Utf8 ? NamesEqual(Utf8ToAnsi(written), wanted) : NamesEqual(written, wanted);
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// Where a key sits in the text: the section's lines and, when found, the key's line.
struct Location {
  bool sectionFound = false;
  const Line* lastContent = nullptr;  // the section's last non-blank line (its header, if nothing else)
  std::optional<ParsedLine> key;
};

Location Locate(std::string_view text, const std::vector<Line>& lines, std::string_view section,
                std::string_view key, Encoding encoding) {
  section = Trim(section);
  key = Trim(key);
  Location where;
  // Keys before the first section header belong to the section with the empty name.
  bool inSection = section.empty();
  where.sectionFound = inSection;
  for (size_t i = 0; i < lines.size(); ++i) {
    ParsedLine parsed = ParseLine(text, lines[i], encoding);
    if (parsed.kind == LineKind::Section) {
      if (where.sectionFound) break;  // only the first matching section is searched
      inSection = NameMatches(parsed.name, section, encoding);
      if (inSection) {
        where.sectionFound = true;
        where.lastContent = &lines[i];
      }
      continue;
    }
    if (!inSection) continue;
    if (!Trim(text.substr(lines[i].begin, lines[i].end - lines[i].begin)).empty()) where.lastContent = &lines[i];
    if (parsed.kind == LineKind::Key && NameMatches(parsed.name, key, encoding)) {
      where.key = parsed;
      break;
    }
  }
  return where;
}

// The text in the ANSI code page, decoded from a byte-order-marked encoding where there is one.
std::string DecodeContent(std::string_view content) {
  if (content.substr(0, kUtf8Bom.size()) == kUtf8Bom) return Utf8ToAnsi(content.substr(kUtf8Bom.size()));
  if (content.substr(0, kUtf16Bom.size()) == kUtf16Bom) {
    std::u16string units;
    for (size_t i = kUtf16Bom.size(); i + 1 < content.size(); i += 2)
      units.push_back(static_cast<char16_t>(static_cast<unsigned char>(content[i]) |
                                            static_cast<unsigned char>(content[i + 1]) << 8));
    return Utf16ToAnsi(units);
  }
  return std::string(content);
}

std::string_view LineEnd(std::string_view text) {
  if (text.find("\r\n") != std::string_view::npos) return "\r\n";
  if (text.find('\n') != std::string_view::npos) return "\n";
  if (text.find('\r') != std::string_view::npos) return "\r";
  return "\r\n";
}

}  // namespace

IniIndex::IniIndex(std::string_view content) {
  std::string text = DecodeContent(content);
  // Keys before the first section header belong to the section with the empty name.
  auto* keys = &sections_[std::string()];
  for (const Line& line : SplitLines(text, 0)) {
    ParsedLine parsed = ParseLine(text, line, Encoding::Ansi);
    if (parsed.kind == LineKind::Section) {
      auto [section, first] = sections_.try_emplace(FoldedName(parsed.name));
      keys = first ? &section->second : nullptr;
    } else if (parsed.kind == LineKind::Key && keys) {
      std::string_view written(text.data() + parsed.valueBegin, parsed.valueEnd - parsed.valueBegin);
      std::optional<std::string> value;
      if (parsed.hasEquals) value = Unquote(UpToZero(written));
      keys->try_emplace(FoldedName(parsed.name), std::move(value));
    }
  }
}

std::optional<std::string> IniIndex::Find(std::string_view section, std::string_view key) const {
  auto keys = sections_.find(FoldedName(Trim(section)));
  if (keys == sections_.end()) return std::nullopt;
  auto value = keys->second.find(FoldedName(Trim(key)));
  if (value == keys->second.end()) return std::nullopt;
  return value->second;
}

std::optional<std::string> IniFindValue(std::string_view content, std::string_view section,
                                        std::string_view key) {
  return IniIndex(content).Find(section, key);
}

std::vector<IniEntry> IniEntries(std::string_view content) {
  std::string text = DecodeContent(content);
  std::vector<IniEntry> entries;
  std::string section;
  int number = 0;
  for (const Line& line : SplitLines(text, 0)) {
    ++number;
    ParsedLine parsed = ParseLine(text, line, Encoding::Ansi);
    if (parsed.kind == LineKind::Section) {
      section = parsed.name;
      entries.push_back({section, "", "", number});
    } else if (parsed.kind == LineKind::Key) {
      std::string_view value(text.data() + parsed.valueBegin, parsed.valueEnd - parsed.valueBegin);
      entries.push_back({section, std::string(parsed.name), std::string(Unquote(UpToZero(value))), number});
    }
  }
  return entries;
}

bool IniParseInt(std::string_view value, int& out) {
  if (value.empty()) return false;
  std::string_view text = Trim(value);
  bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  uint32_t number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    number = number * 10u + static_cast<uint32_t>(c - '0');
  }
  if (negative) number = 0u - number;
  out = static_cast<int>(number);
  return true;
}

std::optional<std::string> IniSetValue(std::string_view content, std::string_view section,
                                       std::string_view key, std::string_view value) {
  if (content.substr(0, kUtf16Bom.size()) == kUtf16Bom) return std::nullopt;
  // UTF-8 keeps the ASCII structure of the file, so a marked file is edited as it is, after its mark, and
  // what is written into it is written in UTF-8.
  bool utf8 = content.substr(0, kUtf8Bom.size()) == kUtf8Bom;
  Encoding encoding = utf8 ? Encoding::Utf8 : Encoding::Ansi;
  auto written = [utf8](std::string_view ansi) { return utf8 ? AnsiToUtf8(ansi) : std::string(ansi); };
  size_t start = utf8 ? kUtf8Bom.size() : 0;
  std::vector<Line> lines = SplitLines(content, start);
  Location where = Locate(content, lines, section, key, encoding);
  std::string_view eol = LineEnd(content);
  std::string result;
  if (where.key) {
    result.append(content.substr(0, where.key->valueBegin));
    if (!where.key->hasEquals) result.append("=");
    result.append(written(value));
    result.append(content.substr(where.key->valueEnd));
    return result;
  }
  std::string keyLine = written(key).append("=").append(written(value)).append(eol);
  if (where.sectionFound) {
    // After the section's last non-blank line; keys of the unnamed section go before everything else.
    const Line* last = where.lastContent;
    size_t insertAt = last ? last->next : start;
    result.append(content.substr(0, insertAt));
    if (last && last->next == last->end) result.append(eol);  // the file's last line had no line end
    result.append(keyLine);
    result.append(content.substr(insertAt));
    return result;
  }
  result.append(content);
  if (!lines.empty() && lines.back().next == lines.back().end) result.append(eol);
  if (!section.empty()) result.append("[").append(written(section)).append("]").append(eol);
  result.append(keyLine);
  return result;
}
