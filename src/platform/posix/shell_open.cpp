#include "platform/shell_open.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/posix/inherited_descriptors.h"

namespace {

// How long xdg-open may take to report before the program it started counts as running: some desktops
// keep xdg-open waiting for the program until the document is closed.
constexpr int kAnswerWaitMs = 1000;

// Runs xdg-open and writes one byte to `report`: 0 when it ended with status 0, 1 otherwise.
[[noreturn]] void RunOpenerAndReport(char* argv[], int report) {
  pid_t opener = fork();
  if (opener == 0) {
    KeepOnlyStandardDescriptors();
    execvp(argv[0], argv);
    _exit(127);
  }
  int status = 0;
  while (opener > 0 && waitpid(opener, &status, 0) < 0 && errno == EINTR) {
  }
  char failed = opener < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  ssize_t ignored = write(report, &failed, 1);
  (void)ignored;
  _exit(0);
}

}  // namespace

// xdg-open runs below a watcher in a session of its own: the intermediate child exits at once and is
// reaped here, so nothing is left behind as a zombie; the watcher reports xdg-open's exit status through
// a pipe. xdg-open closes every descriptor but the standard three, so the opened program holds none of
// the host's sockets (the single-instance socket among them) after the host has ended.
bool ShellOpen(const std::string& path) {
  std::string native = NativePath(path);
  char program[] = "xdg-open";
  char* argv[] = {program, native.data(), nullptr};
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  pid_t child = fork();
  if (child == 0) {
    // The watcher may outlive the host: it keeps only the standard three and the report pipe (as 3).
    setsid();
    close(report[0]);
    if (report[1] != 3 && dup2(report[1], 3) != 3) _exit(0);
    close_range(4, ~0U, 0);
    if (fork() == 0) RunOpenerAndReport(argv, 3);
    _exit(0);
  }
  close(report[1]);
  if (child > 0) {
    int status;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }
  pollfd answer{report[0], POLLIN, 0};
  char failed = 0;
  // No answer in time: the opener is still busy with the program it started.
  int ready = -1;
  if (child > 0) {
    do ready = poll(&answer, 1, kAnswerWaitMs);
    while (ready < 0 && errno == EINTR);
  }
  bool opened = ready == 0 || (ready > 0 && read(report[0], &failed, 1) == 1 && failed == 0);
  close(report[0]);
  return opened;
}
