#pragma once
// Message boxes of the Win32 shell. A text that begins with one of the program's numbered messages shows
// that message from the string table (Unicode, right whatever the system's code page) followed by the
// rest of the text converted from the ANSI code page.
#include <windows.h>

#include <string>

// An OK-only warning box captioned with the window title; `owner` may be null (start-up messages).
void ShowMessageBox(HWND owner, const std::string& text);
// A Yes/No question; true for Yes.
bool AskYesNoBox(HWND owner, const std::string& text, const std::string& caption);

// The wide text a box shows for `text` (ANSI code page).
std::wstring MessageBoxText(const std::string& text);
