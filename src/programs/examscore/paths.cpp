/*
 * Resolves the paths of the command against the current folder and converts them to the inside
 * form.
 */
#include "paths.h"

#include <algorithm>
#include <filesystem>

#include "platform/files.h"

namespace fs = std::filesystem;

std::string InsideAbsolute(const std::string& path) {
  std::error_code ignored;
  return InsidePath(fs::absolute(path, ignored).lexically_normal().string());
}

std::string WebRootFor(const std::string& webRoot, const std::string& criteria) {
  std::string folder = webRoot;
  // For /web/score/word/12.ini this gives /web/score/word/../.., which InsideAbsolute then folds
  // to /web.
  if (folder.empty()) folder = (fs::absolute(criteria).lexically_normal().parent_path() / ".." / "..").string();
  std::string root = InsideAbsolute(folder);
  // A root that already ends in a backslash must not get a second one.
  return root.ends_with('\\') ? root : root + "\\";
}

bool AnyFolder(const std::vector<std::string>& paths) {
  std::error_code ignored;
  return std::any_of(paths.begin(), paths.end(), [&](const std::string& path) { return fs::is_directory(path, ignored); });
}
