#include "platform/instance_channel.h"

#include <windows.h>

#include <cstdint>

#include "platform/files.h"

// On Windows the channel is a named mutex, which only one process can create, and the running program's
// window, found by its caption (the channel's name): the second start posts it ACTIVATE_INSTANCE_MESSAGE
// and lets it take the foreground, so there is nothing to listen for and neither side waits. Both are scoped to this user's session and to this
// install folder: the mutex by its name, the window by the folder of the program that owns it.

namespace {

std::string Lower(std::string text) {
  if (!text.empty()) CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

// "Local\" names live in this logon session; the install folder (backslashes are not allowed in the rest
// of the name) keeps two installs apart.
std::string MutexName(const std::string& name) {
  std::string folder = Lower(GetInstallFolder());
  for (char& c : folder)
    if (c == '\\') c = '/';
  return "Local\\" + name + "|" + folder;
}

std::string ProgramFolderOf(HWND window) {
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  std::string folder;
  if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id)) {
    char path[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    if (QueryFullProcessImageNameA(process, 0, path, &size)) folder.assign(path, size);
    CloseHandle(process);
  }
  size_t slash = folder.find_last_of('\\');
  return slash == std::string::npos ? std::string() : folder.substr(0, slash);
}

struct Search {
  std::string caption;
  std::string folder;
  HWND found = nullptr;
};

BOOL CALLBACK Visit(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<Search*>(data);
  char caption[256] = {};
  int length = GetWindowTextA(window, caption, sizeof caption);
  if (std::string(caption, static_cast<size_t>(length)) != search.caption) return TRUE;
  if (Lower(ProgramFolderOf(window)) != search.folder) return TRUE;
  search.found = window;
  return FALSE;
}

}  // namespace

bool RequestActivation(const std::string& name) {
  Search search{name, Lower(GetInstallFolder())};
  EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
  if (!search.found || GetWindowThreadProcessId(search.found, nullptr) == GetCurrentThreadId()) return false;
  DWORD owner = 0;
  GetWindowThreadProcessId(search.found, &owner);
  AllowSetForegroundWindow(owner);
  return PostMessageA(search.found, ACTIVATE_INSTANCE_MESSAGE, 0, 0) != 0;
}

int ClaimInstanceChannel(const std::string& name) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, MutexName(name).c_str());
  if (!mutex) return -1;
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return -1;
  }
  // Kernel handles are small multiples of four: they fit the int the callers keep.
  return static_cast<int>(reinterpret_cast<intptr_t>(mutex));
}

bool AcceptActivation(int) { return false; }  // the second start activates the window itself

void CloseInstanceChannel(int channel) {
  if (channel >= 0) CloseHandle(reinterpret_cast<HANDLE>(static_cast<intptr_t>(channel)));
}
