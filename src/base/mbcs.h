#pragma once
// Double-byte character handling for text in the ANSI code page (GBK). The second byte of a GBK
// character can equal an ASCII separator such as '\\' or '|', so every search for a separator must step
// over whole characters.
#include <cstddef>
#include <string_view>

inline bool IsLeadByte(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u >= 0x81 && u <= 0xFE;
}

inline bool IsTrailByte(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return (u >= 0x40 && u <= 0x7E) || (u >= 0x80 && u <= 0xFE);
}

// Whether a double-byte character starts at `at`: a lead byte followed by a byte that can end one. A lead
// byte before anything else (a '=', a line end, a zero byte) stands alone, and the byte after it is a
// character of its own, as a GBK decoder reads it.
inline bool DoubleByteAt(std::string_view text, size_t at) {
  return at + 1 < text.size() && IsLeadByte(text[at]) && IsTrailByte(text[at + 1]);
}

// Position of the first `c` that is a character of its own, or npos.
size_t FindChar(std::string_view text, char c);

// Position of the last `c` that is a character of its own, or npos.
size_t FindLastChar(std::string_view text, char c);

// Text with the white space at both ends removed.
std::string_view TrimBlanks(std::string_view text);
