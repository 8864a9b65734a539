/*
 * Tells whether a file with a given original name lies in one of the user's trash folders.
 * TrashFolders lists the home trash and two candidates per mount point, and TrashHolds scans the
 * info folder of each, comparing the names that OriginalName reads. The search stops at the first
 * match, and a folder that cannot be opened counts as empty.
 */
#include "platform/recycle_bin.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/posix/trash_info.h"

namespace {

constexpr std::string_view kInfoSuffix = ".trashinfo";
constexpr size_t kMaxInfoSize = 65536;

std::string HomeTrash() {
  // An unset, empty or relative XDG_DATA_HOME is ignored.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/Trash";
  return NativePath("C:") + "/.local/share/Trash";
}

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// A mount point as /proc/self/mounts writes it: blanks and backslashes as octal escapes (\040).
std::string Unescaped(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size() && IsOctal(field[i + 1]) && IsOctal(field[i + 2]) &&
        IsOctal(field[i + 3])) {
      // For \040 the digits give 4 * 8 = 32, a blank.
      out += static_cast<char>(std::strtol(field.substr(i + 1, 3).c_str(), nullptr, 8));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

std::vector<std::string> TrashFolders() {
  std::vector<std::string> folders{HomeTrash()};
  std::string uid = std::to_string(getuid());
  std::ifstream mounts("/proc/self/mounts");
  std::string device, mountPoint, rest;
  // getline takes the rest of the line, so the next turn starts at the next mount.
  while (mounts >> device >> mountPoint && std::getline(mounts, rest)) {
    std::string top = Unescaped(mountPoint);
    // The root becomes empty so that the joined paths do not begin with two slashes.
    if (top == "/") top.clear();
    folders.push_back(top + "/.Trash/" + uid);
    folders.push_back(top + "/.Trash-" + uid);
  }
  return folders;
}

// The original file name recorded in a .trashinfo file; empty when the file is not a valid one.
std::string OriginalName(const std::string& infoPath) {
  std::ifstream info(infoPath, std::ios::binary);
  std::string content;
  // The last read usually comes up short and sets the fail state, so gcount decides whether bytes
  // arrived.
  char buffer[4096];
  // A .trashinfo file is a few lines; what lies beyond 64 KiB is no part of a valid one.
  while (content.size() < kMaxInfoSize && info.read(buffer, sizeof buffer).gcount() > 0)
    content.append(buffer, static_cast<size_t>(info.gcount()));
  return TrashInfoName(content);
}

bool TrashHolds(const std::string& trash, const std::string& name) {
  DIR* info = opendir((trash + "/info").c_str());
  if (!info) return false;
  bool found = false;
  while (const dirent* entry = readdir(info)) {
    std::string file = entry->d_name;
    // A file named just ".trashinfo" is skipped too, as it leaves no stored name.
    if (file.size() <= kInfoSuffix.size() || !file.ends_with(kInfoSuffix)) continue;
    struct stat st;
    std::string stored = trash + "/files/" + file.substr(0, file.size() - kInfoSuffix.size());
    // An info file whose stored file is gone does not count; lstat still accepts a stored symbolic
    // link whose target is missing.
    if (lstat(stored.c_str(), &st) != 0) continue;
    if (Utf8ToAnsi(OriginalName(trash + "/info/" + file)) == name) {
      found = true;
      break;
    }
  }
  closedir(info);
  return found;
}

}  // namespace

bool IsInRecycleBin(const std::string& name) {
  // An empty name would otherwise match an invalid info file, whose original name is empty as
  // well.
  if (name.empty()) return false;
  for (const std::string& trash : TrashFolders())
    if (TrashHolds(trash, name)) return true;
  return false;
}
