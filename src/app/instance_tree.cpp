/*
 * Gives each user a private copy of a shared install and points the program at it.
 * UseInstanceTreeIfTemplate drives the steps: FindInstallTemplate decides whether the program
 * folder is a template, the environment yields the user's folders, PrepareInstanceTree copies or
 * refreshes the tree, and only after that succeeds does the tree become the install folder. A
 * stamp kept in the tree decides whether files are copied again, while the server links are redone
 * at each start. Environment folders are native slash paths and the file calls take backslash
 * paths, so InsidePath and NativePath convert at the border between them.
 */
#include "app/instance_tree.h"

#include <cstdlib>

#include "base/diagnostics.h"
#include "base/ini_file.h"
#include "platform/files.h"
#include "platform/folder_tree.h"

namespace {

constexpr std::string_view INSTANCE_NAME = "examhost";
constexpr std::string_view CONFIGURATION = "conf\\global.ini";
// The closing backslash matters for the prefix test in IsUserFile: without it, a name such as
// server\database.txt would count as site data too.
constexpr std::string_view SITE_DATA = "server\\data\\";

std::string EnvironmentValue(const char* name) {
  // getenv gives null for an unset variable, and a std::string must not be built from null. Unset
  // and empty look the same to the callers.
  const char* value = std::getenv(name);
  return value ? value : "";
}

// An XDG folder: the variable's value when it is an absolute path, else the default below home.
std::string XdgFolder(const std::string& value, const std::string& home, const char* fallback) {
  // With home /home/u and the fallback /.local/share, the value /data gives /data/examhost, while
  // data or an empty value gives /home/u/.local/share/examhost.
  std::string folder = !value.empty() && value[0] == '/' ? value : home + fallback;
  return folder + "/" + std::string(INSTANCE_NAME);
}

// Without a line break the search gives npos and substr returns the whole text, so a marker needs
// no final newline.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

std::string ReadConfigString(const std::string& iniPath, std::string_view section, std::string_view key,
                             std::string_view fallback) {
  return ReadIniString(iniPath, section, key, fallback, 260);
}

// Copies the template's files into the tree, keeping the user's own files that are already there.
std::string CopyTemplate(const std::string& data, const std::string& tree) {
  bool keptConfiguration = false;
  for (const std::string& relative : ListFilesBelow(data)) {
    std::string target = tree + "\\" + relative;
    if (relative.back() == '\\') {
      if (OsStatus made = CreateFolders(target); !made)
        return "cannot create " + NativePath(target) + ": " + made.error().message();
      continue;
    }
    // A user file that is still missing falls through to the copy, so a new tree starts with the
    // template's configuration and site data.
    if (IsUserFile(relative) && PathExists(target)) {
      keptConfiguration = keptConfiguration || relative == CONFIGURATION;
      continue;
    }
    if (!CopyFileReplacing(data + "\\" + relative, target)) return "cannot write " + NativePath(target);
  }
  // The user's configuration stays, but names the version the template now has.
  std::string version = ReadConfigString(data + "\\" + std::string(CONFIGURATION), "version", "version", "");
  // A configuration copied just now already names the template's version, so only a kept one is
  // rewritten.
  if (keptConfiguration && !version.empty())
    IniFile(tree + "\\" + std::string(CONFIGURATION)).WriteString("version", "version", version);
  return "";
}

// The servers write their logs and temporary files below their own folder; those folders become links
// to the user's XDG folders. A runtime folder is emptied at each logout, so the links are checked at every
// start. Without a runtime folder the temporary files stay in the tree.
void LinkServerFolders(const std::string& tree, const InstanceFolders& folders) {
  std::string configuration = tree + "\\" + std::string(CONFIGURATION);
  std::string server = tree + "\\" + ReadConfigString(configuration, "webserver", "path", "server") + "\\" +
                       ReadConfigString(configuration, "webserver", "webserver", "nginx");
  std::string logs = InsidePath(folders.logs + "/nginx");
  if (CreateFolders(logs)) LinkTo(server + "\\logs", logs);
  std::string temp = InsidePath(folders.runtime + "/nginx-temp");
  // The empty test must come first: without a runtime folder, temp would name /nginx-temp at the
  // root, and CreateFolders would try to make it there.
  if (folders.runtime.empty() || !CreateFolders(temp) || !LinkTo(server + "\\temp", temp))
    CreateFolders(server + "\\temp");
}

}  // namespace

XdgEnvironment CurrentXdgEnvironment() {
  std::string home = EnvironmentValue("HOME");
  return {home.empty() ? NativePath("C:") : home, EnvironmentValue("XDG_DATA_HOME"),
          EnvironmentValue("XDG_STATE_HOME"), EnvironmentValue("XDG_RUNTIME_DIR")};
}

InstanceFolders ResolveInstanceFolders(const XdgEnvironment& environment) {
  InstanceFolders folders;
  folders.tree = XdgFolder(environment.dataHome, environment.home, "/.local/share");
  folders.logs = XdgFolder(environment.stateHome, environment.home, "/.local/state");
  // There is no default here. An empty runtime folder tells LinkServerFolders to keep the
  // temporary files in the tree.
  if (!environment.runtimeDir.empty() && environment.runtimeDir[0] == '/')
    folders.runtime = environment.runtimeDir + "/" + std::string(INSTANCE_NAME);
  return folders;
}

std::optional<InstallTemplate> FindInstallTemplate(const std::string& programFolder) {
  std::string marker;
  // The marker is looked for before the writable test, so a writable folder with a marker is still
  // a template.
  if (ReadFileBytes(programFolder + "\\" + std::string(TEMPLATE_MARKER_FILE), marker)) {
    std::string data = FirstLine(marker);
    if (data.empty() || data[0] != '/') data = NativePath(programFolder) + "/" + data;
    return InstallTemplate{InsidePath(data), marker};
  }
  if (IsWritableFolder(programFolder)) return std::nullopt;
  std::string configuration;
  // A read-only folder without a readable configuration is used in place. Otherwise the
  // configuration's bytes become the stamp, so changing it refreshes the trees.
  if (!ReadFileBytes(programFolder + "\\" + std::string(CONFIGURATION), configuration)) return std::nullopt;
  return InstallTemplate{programFolder, configuration};
}

bool IsUserFile(const std::string& relative) {
  return relative == CONFIGURATION || relative.rfind(SITE_DATA, 0) == 0;
}

std::string PrepareInstanceTree(const std::string& programFolder, const InstallTemplate& source,
                                const InstanceFolders& folders) {
  std::string tree = InsidePath(folders.tree);
  if (OsStatus made = CreateFolders(tree); !made)
    return "cannot create " + folders.tree + ": " + made.error().message();
  std::string stampPath = tree + "\\" + std::string(TEMPLATE_STAMP_FILE);
  std::string stamp;
  if (!ReadFileBytes(stampPath, stamp) || stamp != source.stamp) {
    if (std::string error = CopyTemplate(source.dataFolder, tree); !error.empty()) return error;
    // Links are needed only when the data folder is separate; otherwise the copy has already
    // brought over the program folder's files.
    if (source.dataFolder != programFolder)
      for (const std::string& name : ListFolder(programFolder))
        if (name != TEMPLATE_MARKER_FILE) LinkTo(tree + "\\" + name, programFolder + "\\" + name);
    // Written last, so an interrupted copy is done again at the next start.
    if (OsStatus written = ReplaceFileAtomically(stampPath, source.stamp); !written)
      return "cannot write " + NativePath(stampPath) + ": " + written.error().message();
  }
  // Runs after the copy because it reads the server's path from the tree's configuration.
  LinkServerFolders(tree, folders);
  return "";
}

bool UseInstanceTreeIfTemplate() {
  std::string programFolder = GetProgramFolder();
  std::optional<InstallTemplate> source = FindInstallTemplate(programFolder);
  if (!source) return true;
  InstanceFolders folders = ResolveInstanceFolders(CurrentXdgEnvironment());
  std::string error = PrepareInstanceTree(programFolder, *source, folders);
  if (!error.empty()) {
    Diagnose("cannot prepare the user's copy of the install: " + error);
    return false;
  }
  SetInstallFolder(InsidePath(folders.tree));
  return true;
}
