/*
 * Builds a throwaway install on disk, runs the real updater binary in it and reads back what it
 * left. The constructor lays out an old install with a package ready, so a test only alters files
 * before RunUpdater and compares Files() afterwards. The host may write its note after the updater
 * has returned, so HostStarted polls for it.
 */
#include "integration/update_install_tree.h"

#include <gtest/gtest.h>
#include <zip.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/filesystem_path.h"

namespace fs = std::filesystem;

void MakeZip(const fs::path& path, const std::vector<ZipEntry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(Utf8PathText(path).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const ZipEntry& entry : entries) {
    zip_int64_t index;
    if (entry.name.back() == '/') {
      index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      // The 0 leaves the buffer with the caller: libzip reads it only in zip_close, so `entries`
      // must live until then.
      zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
      index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
      zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), entry.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                               0);
    }
    ASSERT_GE(index, 0) << entry.name;
    // Unix modes sit in the upper 16 bits of the attributes: 0100755 is 0x81ED and is stored as
    // 0x81ED0000.
    zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, entry.mode << 16);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

std::string HostProgram(const std::string& version) {
#ifdef _WIN32
  // The stand-in host (tests/support/win32/host_stand_in.cpp) writes the version appended to its file.
  std::ifstream in(HOST_STAND_IN, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) + "\nversion=" +
         version + "\n";
#else
  // The path is relative, so the note is found only if the host is started with the install folder
  // as its working folder.
  return "#!/bin/sh\necho " + version + " > host-started\n";
#endif
}

InstallTree::InstallTree(const std::vector<ZipEntry>& package) {
  fs::create_directory(root_);
  fs::copy_file(fs::path(EXAMHOST_BINARY_DIR) / "src/programs/update" / std::string(UPDATER_IMAGE),
                Path(std::string(UPDATER_IMAGE)));
  Write(kHostImage, HostProgram("1.0.0"));
  // Write leaves a plain file without the execute bit, and the host has to be started.
  fs::permissions(Path(kHostImage), fs::perms(0755));
  Write("conf/global.ini", kUpdateConfiguration);
  Write("server/html/index.php", "old index");
  Write("updates/version", "2.0.0");
  // Needs the updates folder, which writing the version marker has just created.
  MakeZip(Path("updates/2.0.0.zip"), package);
}

fs::path InstallTree::Path(const std::string& relative) const { return root_ / fs::path(relative).make_preferred(); }

// A missing file reads as empty, which HostStarted relies on while it waits.
std::string InstallTree::Read(const std::string& relative) const {
  std::ifstream in(Path(relative), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void InstallTree::Write(const std::string& relative, const std::string& bytes) const {
  fs::create_directories(Path(relative).parent_path());
  std::ofstream(Path(relative), std::ios::binary) << bytes;
}

int InstallTree::RunUpdater() const {
#ifdef _WIN32
  return _wsystem((L"\"" + Path(std::string(UPDATER_IMAGE)).wstring() + L"\" 2>nul").c_str());
#else
  int status = std::system(("'" + Path(std::string(UPDATER_IMAGE)).string() + "' 2>/dev/null").c_str());
  // An updater killed by a signal gives -1, so a crash cannot pass for exit code 0 or 1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

std::string InstallTree::HostStarted() const {
  // Gives up after 500 pauses of 20 ms, about 10 seconds, and then returns an empty string.
  for (int attempt = 0; attempt < 500 && Read("host-started").empty(); ++attempt)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return Read("host-started");
}

std::map<std::string, std::string> InstallTree::Files() const {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root_)) {
    std::string relative = fs::relative(entry.path(), root_).generic_string();
    // Folders are recorded too, so an empty one left behind shows up in a comparison.
    if (relative.rfind("updates", 0) != 0 && relative != "host-started")
      files[relative] = entry.is_regular_file() ? Read(relative) : "<dir>";
  }
  return files;
}
