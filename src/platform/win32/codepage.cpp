#include "platform/codepage.h"

#include <windows.h>

namespace {

// Converts character by character, so that a byte sequence the code page does not define becomes one '?'
// instead of failing the whole text or turning into a private-use character.
std::wstring ToWide(UINT codePage, std::string_view text) {
  std::wstring wide;
  wide.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    auto byte = static_cast<unsigned char>(text[i]);
    if (codePage == CP_UTF8) {
      length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    } else if (IsDBCSLeadByteEx(codePage, byte)) {
      length = 2;
    }
    wchar_t unit[2];
    int n = i + length <= text.size()
                ? MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data() + i, static_cast<int>(length), unit, 2)
                : 0;
    // Windows maps the single bytes a double-byte code page leaves undefined to the private-use area.
    bool undefined = n == 1 && byte >= 0x80 && length == 1 && codePage != CP_UTF8 && unit[0] >= 0xE000 &&
                     unit[0] <= 0xF8FF;
    if (n <= 0 || undefined) {
      wide.push_back(L'?');
      ++i;
      continue;
    }
    wide.append(unit, static_cast<size_t>(n));
    i += length;
  }
  return wide;
}

std::string FromWide(UINT codePage, std::wstring_view text) {
  if (text.empty()) return std::string();
  // A character outside the basic plane is one '?', not one per half of its surrogate pair; an unpaired
  // half is a '?' as well.
  std::wstring units;
  units.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t unit = text[i];
    bool pair = IS_HIGH_SURROGATE(unit) && i + 1 < text.size() && IS_LOW_SURROGATE(text[i + 1]);
    if (pair && codePage == CP_UTF8) {
      units.push_back(unit);
      units.push_back(text[++i]);
    } else if (pair) {
      units.push_back(L'?');
      ++i;
    } else {
      units.push_back(IS_HIGH_SURROGATE(unit) || IS_LOW_SURROGATE(unit) ? L'?' : unit);
    }
  }
  // Characters the ANSI code page cannot hold become '?', as Windows itself converts them.
  const char* fallback = codePage == CP_UTF8 ? nullptr : "?";
  int size = static_cast<int>(units.size());
  int n = WideCharToMultiByte(codePage, 0, units.data(), size, nullptr, 0, fallback, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(codePage, 0, units.data(), size, out.data(), n, fallback, nullptr);
  return out;
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi) { return FromWide(CP_UTF8, ToWide(CP_ACP, ansi)); }

std::string Utf8ToAnsi(std::string_view utf8) { return FromWide(CP_ACP, ToWide(CP_UTF8, utf8)); }

std::u16string AnsiToUtf16(std::string_view ansi) {
  std::wstring wide = ToWide(CP_ACP, ansi);
  return std::u16string(wide.begin(), wide.end());
}

std::string Utf16ToAnsi(std::u16string_view utf16) {
  return FromWide(CP_ACP, std::wstring(utf16.begin(), utf16.end()));
}
