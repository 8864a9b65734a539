/*
 * Lists, copies, links and creates files and folders with std::filesystem. Inside paths become
 * native ones through NativePath on the way in, and names found on disk go back through
 * InsideRelative. Errors are collected in error codes, so a failed file operation shows up as a
 * shorter list, false or a status.
 */
#include "platform/folder_tree.h"

#include <filesystem>
#include <system_error>

#include "platform/codepage.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

std::string InsideRelative(const fs::path& relative) {
  std::string path = Utf8ToAnsi(relative.generic_string());
  // Safe after the conversion, since the second byte of a GBK character is at least 0x40 and so
  // never a '/' (0x2F).
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

}  // namespace

std::vector<std::string> ListFilesBelow(const std::string& folder) {
  std::vector<std::string> files;
  fs::path root = NativePath(folder);
  std::error_code error;
  // Links to folders are listed with a trailing '\' but not entered. An error ends the walk, and
  // what was found until then is returned.
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
    files.push_back(InsideRelative(it->path().lexically_relative(root)) + (it->is_directory(error) ? "\\" : ""));
  return files;
}

std::vector<std::string> ListFolder(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(NativePath(folder), error), end; !error && it != end; it.increment(error))
    names.push_back(InsideRelative(it->path().filename()));
  return names;
}

bool CopyFileReplacing(const std::string& from, const std::string& to) {
  fs::path target = NativePath(to);
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  // A link left where a file belongs is removed rather than written through.
  if (fs::is_symlink(target, error)) fs::remove(target, error);
  return fs::copy_file(NativePath(from), target, fs::copy_options::overwrite_existing, error);
}

bool LinkTo(const std::string& link, const std::string& target) {
  fs::path path = NativePath(link);
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  // A link that already holds this exact target text is left alone, so repeated calls change
  // nothing.
  if (fs::is_symlink(path, error) && fs::read_symlink(path, error) == fs::path(NativePath(target))) return true;
  fs::remove(path, error);  // fails, and the link with it, for a folder holding files
  fs::create_symlink(NativePath(target), path, error);
  return !error;
}

OsStatus CreateFolders(const std::string& folder) {
  std::error_code error;
  fs::create_directories(NativePath(folder), error);
  std::error_code unreadable;
  // The outcome decides, not the error: a folder that is there afterwards counts as success.
  if (fs::is_directory(NativePath(folder), unreadable)) return {};
  return error ? error : OsError(std::errc::not_a_directory);
}
