/*
 * Implements the file services with POSIX calls. Each function taking an inside path turns it into
 * a native one with NativePath just before the system call, and InsidePath does the reverse for
 * results. Both rest on HomeFolder, which stands in for drive C. Failures are returned as the
 * errno of the call that failed.
 */
#include "platform/files.h"

#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/codepage.h"

namespace {

constexpr size_t kMaxPath = 259;

// HOME wins over the password database; "/" is the last resort, so the result is never empty
// unless the database entry is.
std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/";
}

// Writes all of `bytes`; a write that makes no progress (a full disk) is a failure.
std::error_code WriteAll(int fd, const std::string& bytes) {
  // write may take only part of the data, so the loop continues from the first unwritten byte.
  size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) return LastOsError();
    if (n == 0) return OsError(std::errc::no_space_on_device);
    written += static_cast<size_t>(n);
  }
  return {};
}

bool HasDriveLetter(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

std::string StripTrailingSeparators(std::string path) {
  while (path.size() > 1 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  return path;
}

}  // namespace

std::string NativePath(const std::string& path) {
  // Converted before the separators are replaced, because the second byte of a GBK character can
  // be 0x5C, the code of '\'; replacing first would damage such names.
  std::string utf8 = AnsiToUtf8(path);
  for (char& c : utf8)
    if (c == '\\') c = '/';
  if (!HasDriveLetter(utf8)) return utf8;
  // "C:" is the user's home folder; any other drive letter is the file-system root.
  bool isC = utf8[0] == 'C' || utf8[0] == 'c';
  // With home /home/u, "C:\a\b" becomes /home/u/a/b and "D:\x" becomes /x.
  std::string rest = utf8.substr(2);
  std::string root = isC ? HomeFolder() : std::string();
  if (rest.empty()) return isC ? root : "/";
  // A home of "/" would otherwise give "//a".
  if (!root.empty() && root.back() == '/' && rest.front() == '/') root.pop_back();
  return root + rest;
}

std::string InsidePath(const std::string& nativePath) {
  std::string home = StripTrailingSeparators(HomeFolder());
  std::string path = nativePath;
  // The added "/" keeps /home/u2 from being taken for a folder inside /home/u. A path outside the
  // home folder gets no drive letter: /opt/x becomes \opt\x, which NativePath maps back.
  if (home != "/" && (path == home || path.rfind(home + "/", 0) == 0)) path = "C:" + path.substr(home.size());
  for (char& c : path)
    if (c == '/') c = '\\';
  return Utf8ToAnsi(path);
}

std::string GetProgramFolder() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return std::string();
  std::string exe(buffer, static_cast<size_t>(n));
  return InsidePath(exe.substr(0, exe.find_last_of('/')));
}

bool PathExists(const std::string& path) {
  std::string trimmed = path;
  while (!trimmed.empty() && trimmed.back() == '\\') trimmed.pop_back();
  // The length is counted in bytes of the inside path, before the home folder is put in. A path of
  // backslashes alone names nothing.
  if (trimmed.empty() || trimmed.size() > kMaxPath) return false;
  struct stat st;
  return stat(NativePath(trimmed).c_str(), &st) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat st;
  return stat(NativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

OsStatus ReadFileBytes(const std::string& path, std::string& bytes) {
  int fd = open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return LastOsError();
  struct stat st;
  std::error_code cause;
  // Checked on the open descriptor, so the answer concerns the very file that is then read.
  if (fstat(fd, &st) != 0)
    cause = LastOsError();
  else if (!S_ISREG(st.st_mode))
    cause = OsError(S_ISDIR(st.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument);
  if (cause) {
    close(fd);
    return cause;
  }
  std::string data;
  char buffer[65536];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) data.append(buffer, static_cast<size_t>(n));
  if (n < 0) cause = LastOsError();
  close(fd);
  if (cause) return cause;
  // The caller's string changes only here, after the whole file was read without error.
  bytes.swap(data);
  return {};
}

OsStatus ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
  std::string target = NativePath(path);
  struct stat st;
  mode_t mode = 0644;
  if (stat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return OsError(std::errc::is_a_directory);
    // A file without any write permission is read-only, also for root, who could otherwise replace it.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return OsError(std::errc::permission_denied);
    if (access(target.c_str(), W_OK) != 0) return LastOsError();
    // The replacement is a new file, so it is given the old one's permissions; a file that did not
    // exist gets 0644.
    mode = st.st_mode & 07777;
  }
  // A new name of our own, created exclusively: whatever anyone placed beside the file (a symbolic link
  // above all) makes the creation fail instead of redirecting the write.
  std::string temp = target + ".new-XXXXXX";
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return LastOsError();
  std::error_code cause = WriteAll(fd, bytes);
  // mkostemp creates the file with mode 0600, hence fchmod. fsync comes before the rename so that
  // a crash cannot leave the final name on contents that never reached the disk.
  if (!cause && (fchmod(fd, mode) != 0 || fsync(fd) != 0)) cause = LastOsError();
  if (close(fd) != 0 && !cause) cause = LastOsError();
  if (!cause && rename(temp.c_str(), target.c_str()) == 0) return {};
  // Read before unlink, which could overwrite errno.
  if (!cause) cause = LastOsError();
  unlink(temp.c_str());
  return cause;
}

OsStatus CreateFolder(const std::string& path) {
  // The process's umask narrows the mode. A folder that already exists is a failure here, unlike
  // in CreateFolders.
  if (mkdir(NativePath(path).c_str(), 0777) != 0) return LastOsError();
  return {};
}
