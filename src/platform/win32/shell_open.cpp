#include "platform/shell_open.h"

#include <windows.h>

#include <shellapi.h>

bool ShellOpen(const std::string& path) {
  // Values above 32 mean success.
  HINSTANCE result = ShellExecuteA(nullptr, "open", path.c_str(), "", "", SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}
