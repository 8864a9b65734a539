#pragma once
// The program's message boxes. Texts are in the ANSI code page, as the message table hands them out.
#include <gtk/gtk.h>
#include <string>

// An OK-only message captioned with the program's title, owned by `owner` when one is given.
void ShowMessageBox(const std::string& text, GtkWindow* owner = nullptr);

// A modal Yes/No question owned by `owner`; true for Yes. Closing the box counts as No.
bool AskYesNoBox(GtkWindow* owner, const std::string& text, const std::string& caption);
