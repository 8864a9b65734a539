#pragma once
// An install tree for running the built updater program as it is installed: in a folder with a Chinese
// name, the updater copied from the build, a stand-in host that notes its start, conf/global.ini at version
// 1.0.0, and a package 2.0.0 made with libzip, marked in updates/version. Used on Linux and under Wine.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "update/update_files.h"

struct ZipEntry {
  std::string name;
  std::string bytes;
  unsigned mode = 0100644;  // Unix type and permissions, as zip stores them
  bool deflate = false;
};

void MakeZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries);

inline constexpr char kUpdateConfiguration[] = "; sample\n[download]\npath=updates\n[version]\nversion=1.0.0\n";
inline const std::string kHostImage(HOST_IMAGE);

// A host program that writes `version` and a line end to "host-started" in its working folder when it starts.
std::string HostProgram(const std::string& version);

class InstallTree {
 public:
  explicit InstallTree(const std::vector<ZipEntry>& package);

  std::filesystem::path Path(const std::string& relative) const;
  std::string Read(const std::string& relative) const;
  void Write(const std::string& relative, const std::string& bytes) const;

  // Runs the updater and waits for it; its exit code.
  int RunUpdater() const;
  // What the host it started wrote, once it has.
  std::string HostStarted() const;
  // Every file outside the update folder with its bytes, but for the note of the host's start.
  std::map<std::string, std::string> Files() const;

 private:
  TempFolder folder_;
  // The candidates' install folders may have Chinese names.
  std::filesystem::path root_ = std::filesystem::path(folder_.Native()) / u8"中级考试";
};
