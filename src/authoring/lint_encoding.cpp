// Whether a criteria or message-text file is in the encoding the scorers read: GBK.
#include <algorithm>
#include <functional>

#include "authoring/criteria_lint.h"

namespace {

// Length of the UTF-8 sequence at `at`, 0 when there is none.
size_t Utf8Sequence(const std::string& bytes, size_t at) {
  unsigned char lead = static_cast<unsigned char>(bytes[at]);
  size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 && lead < 0xF0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (length == 0 || at + length > bytes.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(bytes[at + i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// Line of the first byte that starts no valid sequence of the encoding, 0 when every byte does.
// `sequence` gives the length of the character at a byte of 0x80 or above, 0 when it is invalid.
int FirstInvalidLine(const std::string& bytes, const std::function<size_t(size_t)>& sequence) {
  int line = 1;
  for (size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] == '\n') ++line;
    if (static_cast<unsigned char>(bytes[at]) < 0x80) continue;
    size_t length = sequence(at);
    if (length == 0) return line;
    at += length - 1;
  }
  return 0;
}

int FirstWideLine(const std::string& bytes) {
  auto wide = std::find_if(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (wide == bytes.end()) return 0;
  return 1 + static_cast<int>(std::count(bytes.begin(), wide, '\n'));
}

}  // namespace

std::vector<LintFinding> EncodingFindings(const std::string& bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE")) return {};
  int wide = FirstWideLine(bytes);
  if (wide == 0) return {};
  // Short GBK texts can form valid two-byte UTF-8 sequences; Chinese in UTF-8 takes three bytes a character.
  bool threeBytes = false;
  auto utf8 = [&](size_t at) {
    size_t length = Utf8Sequence(bytes, at);
    threeBytes |= length == 3;
    return length;
  };
  if (FirstInvalidLine(bytes, utf8) == 0 && threeBytes) {
    return {{wide, "", "",
             "the file is UTF-8 but is read as GBK: its Chinese texts compare wrong and show garbled; save it as GBK"}};
  }
  // GBK: a lead byte 0x81-0xFE, then a trail byte 0x40-0xFE other than 0x7F.
  int bad = FirstInvalidLine(bytes, [&](size_t at) -> size_t {
    unsigned char lead = static_cast<unsigned char>(bytes[at]);
    unsigned char trail = at + 1 < bytes.size() ? static_cast<unsigned char>(bytes[at + 1]) : 0;
    return lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F ? 2 : 0;
  });
  if (bad) return {{bad, "", "", "the file is not valid GBK from this line on: save it as GBK"}};
  return {};
}
