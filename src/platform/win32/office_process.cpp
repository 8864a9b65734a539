/*
 * Starts, watches and ends office processes, and creates and removes folders for temporary data.
 * Callers know an office by its process id, which the offices map ties to the process and job
 * handles. StartOfficeProcess adds the entry; KillOfficeProcess removes it and closes the handles,
 * and is needed even for an office that has exited by itself. EndOfficeProcesses terminates the
 * jobs but leaves the entries in place.
 */
#include "platform/office_process.h"

#include <windows.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <random>

#include "platform/win32/command_line.h"

// Each office runs in a job object that kills everything in it when its last handle closes: on
// KillOfficeProcess, and when this program ends in any way, so no office outlives it.

namespace {

// The map entry owns both handles. While the process handle is open Windows does not reuse the
// process id, so a key cannot come to mean another process.
struct Office {
  HANDLE process;
  HANDLE job;
};

// Guards offices. The waits run outside it, so waiting for one office does not hold up calls about
// another.
std::mutex officesMutex;
std::map<int, Office> offices;

HANDLE KillOnCloseJob() {
  HANDLE job = CreateJobObjectA(nullptr, nullptr);
  if (!job) return nullptr;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
  return job;
}

// Copies the handles out for use after the lock is released; they stay open only until
// KillOfficeProcess is called for the same pid.
bool Find(int pid, Office& office) {
  std::lock_guard lock(officesMutex);
  auto it = offices.find(pid);
  if (it == offices.end()) return false;
  office = it->second;
  return true;
}

}  // namespace

OsResult<int> StartOfficeProcess(const std::string& program, const std::vector<std::string>& arguments,
                                 const std::string& tempFolder) {
  HANDLE job = KillOnCloseJob();
  if (!job) return LastOsError();
  std::string commandLine = CommandLine(program, arguments);
  std::string environment = EnvironmentBlock({"TMP=" + tempFolder, "TEMP=" + tempFolder});
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // Suspended until it is in the job, so that nothing it starts can escape.
  if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                      CREATE_SUSPENDED | CREATE_NO_WINDOW, environment.data(), nullptr, &startup, &process)) {
    std::error_code cause = LastOsError();
    CloseHandle(job);
    return cause;
  }
  AssignProcessToJobObject(job, process.hProcess);
  ResumeThread(process.hThread);
  CloseHandle(process.hThread);
  int pid = static_cast<int>(process.dwProcessId);
  std::lock_guard lock(officesMutex);
  offices[pid] = {process.hProcess, job};
  return pid;
}

// Sets exitCode only when a known office has ended; an unknown pid or a failed query returns false
// and leaves it untouched.
bool OfficeProcessRunning(int pid, int& exitCode) {
  Office office;
  if (!Find(pid, office)) return false;
  DWORD code = 0;
  if (!GetExitCodeProcess(office.process, &code)) return false;
  // STILL_ACTIVE is 259, which a program may also use as its exit code; the zero-length wait tells
  // the two cases apart.
  if (code == STILL_ACTIVE && WaitForSingleObject(office.process, 0) == WAIT_TIMEOUT) return true;
  exitCode = static_cast<int>(code);
  return false;
}

// False means the time ran out. An unknown pid counts as ended and returns true at once; -1
// becomes INFINITE.
bool WaitForOfficeProcess(int pid, int milliseconds) {
  Office office;
  return !Find(pid, office) ||
         WaitForSingleObject(office.process, static_cast<DWORD>(milliseconds)) != WAIT_TIMEOUT;
}

void KillOfficeProcess(int pid) {
  Office office;
  {
    std::lock_guard lock(officesMutex);
    auto it = offices.find(pid);
    if (it == offices.end()) return;
    office = it->second;
    // Taking the entry out under the lock means that of two calls for one pid only one gets the
    // handles to close.
    offices.erase(it);
  }
  TerminateJobObject(office.job, 1);
  // Termination is asynchronous, so the office gets up to five seconds to be gone.
  WaitForSingleObject(office.process, 5000);
  CloseHandle(office.process);
  CloseHandle(office.job);
}

void EndOfficeProcesses() {
  std::lock_guard lock(officesMutex);
  for (const auto& [pid, office] : offices) TerminateJobObject(office.job, 1);
}

OsResult<std::string> CreatePrivateFolder(const std::string& prefix) {
  char temp[MAX_PATH + 1] = {};
  DWORD length = GetTempPathA(MAX_PATH, temp);
  if (length == 0) return LastOsError();
  // When the buffer is too small, GetTempPathA returns the size it needs instead of the length
  // written, and temp does not hold the path.
  if (length > MAX_PATH) return OsError(std::errc::filename_too_long);
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string folder = std::string(temp, length) + prefix + "-" + std::to_string(random());
    if (CreateDirectoryA(folder.c_str(), nullptr)) return folder;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return LastOsError();
  }
  return OsError(std::errc::file_exists);
}

void RemoveFolderTree(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
