/*
 * Launches a program through the shell; results above 32 mean success, and otherwise the system
 * error is returned.
 */
#include "platform/start_program.h"

#include <windows.h>
#include <shellapi.h>

OsStatus StartProgram(const std::string& program, const std::string& folder) {
  HINSTANCE result = ShellExecuteA(nullptr, nullptr, program.c_str(), nullptr, folder.c_str(), SW_SHOWNORMAL);
  if (reinterpret_cast<INT_PTR>(result) > 32) return {};
  return LastOsError();
}
