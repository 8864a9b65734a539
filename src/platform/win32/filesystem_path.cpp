/*
 * Converts between the program's ANSI path strings and std::filesystem::path by way of UTF-16, and
 * gives a path's UTF-8 text.
 */
#include "platform/filesystem_path.h"

#include "platform/codepage.h"

std::filesystem::path FileSystemPath(const std::string& insidePath) {
  std::u16string wide = AnsiToUtf16(insidePath);
  // On Windows wchar_t is 16 bits wide, like char16_t, so copying unit by unit keeps surrogate
  // pairs intact.
  return std::wstring(wide.begin(), wide.end());
}

std::string InsidePathOf(const std::filesystem::path& path) {
  std::wstring wide = path.wstring();
  return Utf16ToAnsi(std::u16string(wide.begin(), wide.end()));
}

std::string Utf8PathText(const std::filesystem::path& path) {
  std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}
