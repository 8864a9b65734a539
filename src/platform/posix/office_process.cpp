#include "platform/office_process.h"

#include "platform/posix/inherited_descriptors.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string_view>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// The office processes started and not yet reaped: a process id is not reused before it is reaped.
std::mutex g_mutex;
std::set<int> g_started;

void Forget(int pid) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_started.erase(pid);
}

void KillSession(int pid) {
  kill(-pid, SIGKILL);  // the session's process group: the office and anything it started
  kill(pid, SIGKILL);
}

// An office lives for one question, so the memory it frees is kept rather than handed back to the system
// (and its heap grows in large steps): each time the heap shrinks, every processor the office's threads
// ran on must flush its address cache, which is slow in a virtual machine and slower still while another
// office starts beside it. A hand-in spends about a tenth less time in its offices. A choice of the
// user's own in the environment is left as it is.
constexpr const char* kOfficeAllocator =
    "GLIBC_TUNABLES=glibc.malloc.trim_threshold=268435456:glibc.malloc.top_pad=16777216";

// posix_spawn cannot ask for the parent-death signal, so the child sets it itself before exec.
int ForkOffice(const std::string& program, std::vector<char*>& argv, std::vector<char*>& envp) {
  pid_t parent = getpid();
  pid_t pid = fork();
  if (pid != 0) return pid;
  setsid();
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(127);  // the parent ended before the signal was armed
  KeepOnlyStandardDescriptors();
  execve(program.c_str(), argv.data(), envp.data());
  _exit(127);
}

}  // namespace

OsResult<int> StartOfficeProcess(const std::string& program, const std::vector<std::string>& arguments,
                                 const std::string& tempFolder) {
  if (access(program.c_str(), X_OK) != 0) return LastOsError();
  std::vector<std::string> strings;
  strings.push_back(program);
  strings.insert(strings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  // Everything is prepared before fork: the child may only call async-signal-safe functions.
  std::string temp = "TMPDIR=" + tempFolder;
  std::string allocator = kOfficeAllocator;
  bool allocatorChosen = false;
  std::vector<char*> envp;
  for (char** variable = environ; *variable; ++variable) {
    std::string_view text(*variable);
    allocatorChosen = allocatorChosen || text.rfind("GLIBC_TUNABLES=", 0) == 0;
    if (text.rfind("TMPDIR=", 0) != 0) envp.push_back(*variable);
  }
  envp.push_back(temp.data());
  if (!allocatorChosen) envp.push_back(allocator.data());
  envp.push_back(nullptr);
  std::lock_guard<std::mutex> lock(g_mutex);
  int pid = ForkOffice(program, argv, envp);
  if (pid < 0) return LastOsError();
  g_started.insert(pid);
  return pid;
}

bool OfficeProcessRunning(int pid, int& exitCode) {
  int status = 0;
  pid_t result = waitpid(pid, &status, WNOHANG);
  if (result == 0) return true;
  Forget(pid);
  if (result == pid) exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return false;
}

bool WaitForOfficeProcess(int pid, int milliseconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  int exitCode = 0;
  while (OfficeProcessRunning(pid, exitCode)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

void KillOfficeProcess(int pid) {
  if (pid <= 0) return;
  KillSession(pid);
  int status = 0;
  waitpid(pid, &status, 0);
  Forget(pid);
}

void EndOfficeProcesses() {
  std::lock_guard<std::mutex> lock(g_mutex);
  for (int pid : g_started) KillSession(pid);
}

OsResult<std::string> CreatePrivateFolder(const std::string& prefix) {
  std::error_code error;
  std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) return error;
  std::string pattern = (temp / (prefix + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) return LastOsError();
  return pattern;
}

void RemoveFolderTree(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
