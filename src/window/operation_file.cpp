#include "window/operation_file.h"

#include "platform/files.h"
#include "platform/shell_open.h"
#include "base/diagnostics.h"
#include "base/folder_name.h"
#include "base/texts.h"
#include "base/split_string.h"
#include "base/web_root.h"

std::optional<std::string> OperationFilePath(const std::string& webRoot, const std::string& argument) {
  std::vector<std::string> pieces = SplitString(argument, '|');
  std::string path = webRoot + "operation\\";
  for (size_t i = 0; i < pieces.size(); ++i) {
    bool last = i + 1 == pieces.size();
    if (!IsFolderName(pieces[i]) && !(last && pieces[i].empty())) return std::nullopt;
    path += pieces[i];
    if (!last) path += '\\';
  }
  return path;
}

// The file's existence is looked at first: the system's opener would report a missing file as a failure
// like any other, and the candidate could not tell it from a missing program.
std::optional<std::string> OpenOperationFile(const std::string& argument) {
  std::optional<std::string> path = OperationFilePath(WebRoot(), argument);
  if (!path) return std::nullopt;
  if (!PathExists(*path)) {
    Diagnose("the question's file is missing: " + NativePath(*path));
    return AnsiText(OPEN_FILE_MISSING) + *path;
  }
  if (ShellOpen(*path)) return std::nullopt;
  Diagnose("no program could open " + NativePath(*path));
  return AnsiText(OPEN_FILE_FAILED) + *path;
}
