/*
 * Starts, finds and ends processes, and reports this program's own name and user. LaunchHidden
 * resolves the program with ProgramPath, builds its command line and environment, and starts it
 * without keeping a handle. FindProcessesByImage walks a snapshot of the running processes and
 * adds each match's path and working folder as far as access allows; KillProcess takes the ids it
 * returns.
 */
#include "platform/process.h"

#include <windows.h>
#include <tlhelp32.h>

#include <winternl.h>

#include "platform/codepage.h"
#include "platform/win32/command_line.h"

namespace {

// Position after the last backslash that is not the second byte of a double-byte character.
size_t NameStart(const std::string& path) {
  // Stays 0 when there is no backslash, so the whole string counts as the name.
  size_t start = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    if (IsDBCSLeadByte(static_cast<BYTE>(path[i])) && i + 1 < path.size()) {
      ++i;
    } else if (path[i] == '\\') {
      start = i + 1;
    }
  }
  return start;
}

std::string Lower(std::string text) {
  if (!text.empty()) CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

// The working folder of another process, read from its process parameters; empty when it cannot be read.
std::string WorkingFolder(HANDLE process) {
  using QueryInformation = LONG(NTAPI*)(HANDLE, int, PVOID, ULONG, PULONG);
  // The function is looked up at run time in ntdll.dll, which every Windows process has loaded;
  // the static keeps the address for later calls.
  static const auto query = reinterpret_cast<QueryInformation>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
  // PebBaseAddress and the pointers reached through it are addresses in the other process; they
  // must be read with ReadProcessMemory and not dereferenced here.
  PROCESS_BASIC_INFORMATION basic{};
  if (!query || query(process, 0 /* ProcessBasicInformation */, &basic, sizeof basic, nullptr) != 0) return {};
  // The layouts of the 64-bit PEB and RTL_USER_PROCESS_PARAMETERS: the parameters at 0x20, and in them the
  // current directory's UNICODE_STRING (length, maximum, buffer) at 0x38.
  PVOID parameters = nullptr;
  // Length counts bytes, not characters: 24 bytes are 12 UTF-16 units. The limit of 2 * MAX_PATH,
  // 520 bytes, also bounds the allocation made from this foreign value.
  UNICODE_STRING folder{};
  if (!ReadProcessMemory(process, static_cast<char*>(static_cast<void*>(basic.PebBaseAddress)) + 0x20, &parameters,
                         sizeof parameters, nullptr) ||
      !ReadProcessMemory(process, static_cast<char*>(parameters) + 0x38, &folder, sizeof folder, nullptr) ||
      folder.Length == 0 || folder.Length > 2 * MAX_PATH)
    return {};
  std::u16string wide(folder.Length / 2, u'\0');
  if (!ReadProcessMemory(process, folder.Buffer, wide.data(), folder.Length, nullptr)) return {};
  while (wide.size() > 3 && wide.back() == u'\\') wide.pop_back();
  return Utf16ToAnsi(wide);
}

// Looks in folder first, then along the system's search path, and returns an empty string when
// neither has the program. No extension is added, so the name has to include its own.
std::string ProgramPath(const std::string& program, const std::string& folder) {
  std::string local = folder + "\\" + program;
  if (GetFileAttributesA(local.c_str()) != INVALID_FILE_ATTRIBUTES) return local;
  char found[MAX_PATH] = {};
  return SearchPathA(nullptr, program.c_str(), nullptr, MAX_PATH, found, nullptr) ? found : std::string();
}

}  // namespace

std::string GetExeName() {
  char buffer[MAX_PATH + 1] = {};
  DWORD n = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
  std::string name(buffer, n);
  name = name.substr(NameStart(name));
  size_t dot = name.find_last_of('.');
  // tool.v2.exe gives tool.v2; a name whose only dot comes first stays whole.
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Returns as soon as the process is created, so success says nothing about how the program later
// ends.
OsStatus LaunchHidden(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder, const std::vector<std::string>& environment) {
  std::string path = ProgramPath(program, folder);
  if (path.empty()) return OsError(std::errc::no_such_file_or_directory);
  std::string commandLine = CommandLine(path, arguments);
  std::string block = EnvironmentBlock(environment);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  // wShowWindow is ignored without this flag. CREATE_NO_WINDOW concerns only a console; SW_HIDE
  // asks a program with windows of its own to start hidden.
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, block.data(),
                      folder.c_str(), &startup, &process))
    return LastOsError();
  // Closing the handles does not end the process; left open, they would leak with each launch.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return {};
}

// Compares the file name without regard to case. A match that cannot be opened is still returned,
// with its id but without a path or folder read from it.
std::vector<ProcessEntry> FindProcessesByImage(const std::string& imageName) {
  std::vector<ProcessEntry> found;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return found;
  std::string wanted = Lower(imageName);
  PROCESSENTRY32 entry{};
  // Process32First fails unless dwSize is set beforehand.
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    if (Lower(entry.szExeFile) != wanted) continue;
    ProcessEntry process;
    process.id = static_cast<int>(entry.th32ProcessID);
    // WorkingFolder needs PROCESS_VM_READ for its memory reads; the query right serves both the
    // image path and the process information.
    if (HANDLE handle = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, entry.th32ProcessID)) {
      char path[MAX_PATH] = {};
      DWORD size = MAX_PATH;
      if (QueryFullProcessImageNameA(handle, 0, path, &size)) process.executable.assign(path, size);
      process.folder = WorkingFolder(handle);
      CloseHandle(handle);
    }
    found.push_back(process);
  }
  CloseHandle(snapshot);
  return found;
}

std::string CurrentUserId() {
  // A Windows user name has at most 256 characters, plus the null.
  char name[257] = {};
  DWORD size = sizeof name;
  return GetUserNameA(name, &size) ? std::string(name) : std::string();
}

// The process ends with exit code 1. Termination is asynchronous, so true does not mean that it is
// already gone.
bool KillProcess(int id) {
  HANDLE handle = OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(id));
  if (!handle) return false;
  bool killed = TerminateProcess(handle, 1) != 0;
  CloseHandle(handle);
  return killed;
}

// ExitProcess does not unwind the stack, so destructors of local objects in the callers do not
// run.
void ExitProcessNow(int code) { ExitProcess(static_cast<UINT>(code)); }
