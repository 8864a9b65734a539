#pragma once
// Texts for the Win32 wide-character calls: the fixed texts are UTF-8 in the source, the core's texts are in
// the ANSI code page.
#include <windows.h>

#include <string>
#include <string_view>

std::wstring WideFromUtf8(std::string_view utf8);
std::wstring WideFromAnsi(std::string_view ansi);
std::string AnsiFromWide(const wchar_t* wide, size_t length);
