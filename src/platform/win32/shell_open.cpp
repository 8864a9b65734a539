#include "platform/shell_open.h"

#include <windows.h>

#include <shellapi.h>

// Without a UI of its own: the shell would otherwise show its own error box (or offer to look for a
// program) before the program's message says what went wrong.
bool ShellOpen(const std::string& path) {
  SHELLEXECUTEINFOA open{};
  open.cbSize = sizeof open;
  open.fMask = SEE_MASK_FLAG_NO_UI;
  open.lpVerb = "open";
  open.lpFile = path.c_str();
  open.lpParameters = "";
  open.lpDirectory = "";
  open.nShow = SW_SHOWNORMAL;
  return ShellExecuteExA(&open) != FALSE;
}
