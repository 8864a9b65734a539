/*
 * Reads the candidate folder and its subfolder list from the configuration and creates whichever
 * folders are absent, parent before child, leaving existing ones untouched.
 */
#include "window/workspace.h"

#include "base/texts.h"
#include "platform/files.h"
#include "base/split_string.h"

namespace {

constexpr size_t kSettingBuffer = 260;

void CreateWhenMissing(const std::string& folder) {
  if (!PathExists(folder)) CreateFolder(folder);
}

std::string Setting(const IniFile& config, const char* key) {
  std::string value;
  config.ReadString("personal_exam", key, value, kSettingBuffer);
  return value;
}

}  // namespace

void PrepareWorkspace(const IniFile& config, const std::string& updateFolder) {
  std::string folder = Setting(config, "path");
  // Settled before the subfolders are joined on, so they land below the default folder too.
  if (folder.empty()) folder = AnsiText(DEFAULT_CANDIDATE_FOLDER);
  CreateWhenMissing(folder);
  CreateWhenMissing(std::string(WORK_FOLDER));
  // Needs the candidate folder in place first, since only one level is created at a time; "a,b"
  // gives folder\a, then folder\b.
  for (const std::string& piece : SplitString(Setting(config, "subpath"), ','))
    CreateWhenMissing(folder + "\\" + piece);
  CreateWhenMissing(updateFolder);
}
