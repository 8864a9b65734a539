/*
 * Converts text between UTF-8 or the ANSI code page and the wide strings of Win32.
 */
#include "ui/win32/wide_text.h"

#include "platform/codepage.h"

std::wstring WideFromUtf8(std::string_view utf8) {
  // The first call only measures. The explicit size means no terminator is counted, and empty
  // input gives an empty string.
  int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

std::wstring WideFromAnsi(std::string_view ansi) {
  std::u16string wide = AnsiToUtf16(ansi);
  // Units are copied one for one, as wchar_t is 16 bits on Windows.
  return std::wstring(wide.begin(), wide.end());
}

std::string AnsiFromWide(const wchar_t* wide, size_t length) {
  return Utf16ToAnsi(std::u16string_view(reinterpret_cast<const char16_t*>(wide), length));
}
