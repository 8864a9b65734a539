// The updater program, run as it is installed: copied into an install tree (in a folder with a Chinese name)
// beside a stand-in host, with a package made here with libzip. The same cases run on Linux and, with the
// Windows updater, under Wine.
#include <gtest/gtest.h>
#include <zip.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "platform/filesystem_path.h"
#include "platform/files.h"
#include "programs/update/install_package.h"
#include "support/temp_folder.h"
#include "update/update_files.h"

namespace fs = std::filesystem;

namespace {

struct ZipEntry {
  std::string name;
  std::string bytes;
  unsigned mode = 0100644;  // Unix type and permissions, as zip stores them
  bool deflate = false;
};

void MakeZip(const fs::path& path, const std::vector<ZipEntry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(Utf8PathText(path).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const ZipEntry& entry : entries) {
    zip_int64_t index;
    if (entry.name.back() == '/') {
      index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
      index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
      zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), entry.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                               0);
    }
    ASSERT_GE(index, 0) << entry.name;
    zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, entry.mode << 16);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

const char kConfiguration[] = "; sample\n[download]\npath=updates\n[version]\nversion=1.0.0\n";
const std::string kHost(HOST_IMAGE);

// A host program that writes `version` and a line end to "host-started" in its working folder when it starts.
std::string HostProgram(const std::string& version) {
#ifdef _WIN32
  std::ifstream in(HOST_STAND_IN, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) + "\nversion=" +
         version + "\n";
#else
  return "#!/bin/sh\necho " + version + " > host-started\n";
#endif
}

// An install tree with the built updater, a stand-in host that notes its start, and a package 2.0.0.
class InstallTree {
 public:
  explicit InstallTree(const std::vector<ZipEntry>& package) {
    fs::create_directory(root_);
    fs::copy_file(fs::path(EXAMHOST_BINARY_DIR) / "src/programs/update" / std::string(UPDATER_IMAGE),
                  Path(std::string(UPDATER_IMAGE)));
    Write(kHost, HostProgram("1.0.0"));
    fs::permissions(Path(kHost), fs::perms(0755));
    Write("conf/global.ini", kConfiguration);
    Write("server/html/index.php", "old index");
    Write("updates/version", "2.0.0");
    MakeZip(Path("updates/2.0.0.zip"), package);
  }

  fs::path Path(const std::string& relative) const { return root_ / fs::path(relative).make_preferred(); }
  std::string Read(const std::string& relative) const {
    std::ifstream in(Path(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void Write(const std::string& relative, const std::string& bytes) const {
    fs::create_directories(Path(relative).parent_path());
    std::ofstream(Path(relative), std::ios::binary) << bytes;
  }

  // Runs the updater and waits for it; its exit code.
  int RunUpdater() const {
#ifdef _WIN32
    return _wsystem((L"\"" + Path(std::string(UPDATER_IMAGE)).wstring() + L"\" 2>nul").c_str());
#else
    int status = std::system(("'" + Path(std::string(UPDATER_IMAGE)).string() + "' 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  }

  // What the host it started wrote, once it has.
  std::string HostStarted() const {
    for (int attempt = 0; attempt < 500 && Read("host-started").empty(); ++attempt)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return Read("host-started");
  }

  // Every file outside the update folder with its bytes, but for the note of the host's start.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
      std::string relative = fs::relative(entry.path(), root_).generic_string();
      if (relative.rfind("updates", 0) != 0 && relative != "host-started") files[relative] = entry.is_regular_file() ? Read(relative) : "<dir>";
    }
    return files;
  }

 private:
  TempFolder folder_;
  // The candidates' install folders may have Chinese names.
  fs::path root_ = fs::path(folder_.Native()) / u8"中级考试";
};

TEST(UpdaterProgram, InstallsThePackageSetsTheVersionAndRestartsTheNewHost) {
  InstallTree tree({{kHost, HostProgram("2.0.0"), 0100755},
                    {"server/html/index.php", "new index"},
                    {"server/html/exam/", "", 040755},
                    {"server/html/exam/page.php", "a page"},
                    {"update_2.0.0", "next updater", 0100755}});
  EXPECT_EQ(tree.RunUpdater(), 0);
  EXPECT_EQ(tree.HostStarted(), "2.0.0\n");
  EXPECT_EQ(tree.Read("server/html/index.php"), "new index");
  EXPECT_EQ(tree.Read("server/html/exam/page.php"), "a page");
  EXPECT_EQ(tree.Read("update_2.0.0"), "next updater");
#ifndef _WIN32
  EXPECT_EQ(fs::status(tree.Path("update_2.0.0")).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
#endif
  EXPECT_EQ(tree.Read("conf/global.ini"), "; sample\n[download]\npath=updates\n[version]\nversion=2.0.0\n");
  EXPECT_FALSE(fs::exists(tree.Path("updates/2.0.0.zip")));
  EXPECT_FALSE(fs::exists(tree.Path("updates/staging")));
  EXPECT_FALSE(fs::exists(tree.Path("updates/backup")));
}

TEST(UpdaterProgram, ADamagedOrUnsafePackageChangesNothingAndTheOldHostComesBack) {
  const ZipEntry good{"server/html/index.php", "new index"};
  const ZipEntry host{kHost, HostProgram("2.0.0"), 0100755};
  struct Case {
    const char* name;
    std::vector<ZipEntry> entries;
  } cases[] = {
      {"parent folder", {good, host, {"../escaped.txt", "x"}}},
      {"inner parent folder", {good, host, {"server/../../escaped.txt", "x"}}},
      {"absolute", {good, host, {"/tmp/escaped.txt", "x"}}},
      {"drive letter", {good, host, {"C:/escaped.txt", "x"}}},
      {"backslash", {good, host, {"..\\escaped.txt", "x"}}},
      {"symbolic link", {good, host, {"server/link", "/etc/passwd", 0120777}}},
      {"damaged", {good, host, {"server/html/zz.php", "DAMAGED-CONTENT"}}},
      {"truncated", {good, host}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstallTree tree(c.entries);
    fs::path package = tree.Path("updates/2.0.0.zip");
    std::string bytes = tree.Read("updates/2.0.0.zip");
    if (std::string(c.name) == "damaged") bytes.replace(bytes.find("DAMAGED"), 7, "changed");
    if (std::string(c.name) == "truncated") bytes.resize(bytes.size() / 2);
    std::ofstream(package, std::ios::binary) << bytes;
    std::map<std::string, std::string> before = tree.Files();

    EXPECT_EQ(tree.RunUpdater(), 1);
    EXPECT_EQ(tree.HostStarted(), "1.0.0\n");
    EXPECT_EQ(tree.Files(), before);
    EXPECT_FALSE(fs::exists(tree.Path("../escaped.txt")));
    EXPECT_FALSE(fs::exists(package));  // useless: the next start downloads it afresh
  }
}

// Sets the unpacked size recorded for `name` in both its local and its central header.
void ForgeUnpackedSize(std::string& zip, const std::string& name, uint32_t size) {
  auto patch = [&](const std::string& signature, size_t sizeOffset, size_t nameOffset) {
    for (size_t at = zip.find(signature); at != std::string::npos; at = zip.find(signature, at + 1)) {
      if (zip.compare(at + nameOffset, name.size(), name) != 0) continue;
      for (int i = 0; i < 4; ++i) zip[at + sizeOffset + i] = static_cast<char>(size >> (8 * i));
    }
  };
  patch("PK\x03\x04", 22, 30);
  patch("PK\x01\x02", 24, 46);
}

// A package of 64 KiB that unpacks to 64 MiB, told in its headers or hidden behind a forged size, is
// refused before it can fill the disk.
TEST(UpdaterProgram, APackageThatUnpacksFarBeyondItsSizeIsRefused) {
  const std::string zeros(64 << 20, '\0');
  for (bool forged : {false, true}) {
    SCOPED_TRACE(forged ? "forged size" : "announced size");
    InstallTree tree({{"server/html/index.php", "new index"}, {"server/html/zeros.bin", zeros, 0100644, true}});
    fs::path package = tree.Path("updates/2.0.0.zip");
    std::string bytes = tree.Read("updates/2.0.0.zip");
    ASSERT_LT(bytes.size(), 1u << 20);
    if (forged) ForgeUnpackedSize(bytes, "server/html/zeros.bin", 1000);
    std::ofstream(package, std::ios::binary) << bytes;
    std::map<std::string, std::string> before = tree.Files();

    fs::path updates = tree.Path("updates");
    InstallOutcome outcome = InstallPackage(InsidePathOf(updates.parent_path()), InsidePathOf(updates));
    EXPECT_FALSE(outcome.installed);
    EXPECT_TRUE(outcome.packageUseless);
    EXPECT_NE(outcome.reason.find(forged ? "larger than its header says" : "unpacks to more than"), std::string::npos)
        << outcome.reason;
    EXPECT_EQ(tree.Files(), before);
    EXPECT_FALSE(fs::exists(tree.Path("updates/staging")));
  }
}

TEST(UpdaterProgram, AFileThatCannotBePutInPlaceTakesBackWhatWasAlreadyPlaced) {
  // "data" is a folder of the install tree, so the last entry cannot take its place.
  InstallTree tree({{"server/html/index.php", "new index"},
                    {kHost, HostProgram("2.0.0"), 0100755},
                    {"docs/new/readme.txt", "new folders"},
                    {"data", "a file"}});
  fs::create_directories(tree.Path("data"));
  std::ofstream(tree.Path("data/results.txt")) << "kept";
  std::map<std::string, std::string> before = tree.Files();
  EXPECT_EQ(tree.RunUpdater(), 1);
  EXPECT_EQ(tree.HostStarted(), "1.0.0\n");
  EXPECT_EQ(tree.Files(), before);
  EXPECT_TRUE(fs::exists(tree.Path("updates/2.0.0.zip")));
}

TEST(UpdaterProgram, WithoutAVersionMarkerNothingIsInstalledAndThePackageKept) {
  InstallTree tree(std::vector<ZipEntry>{{"server/html/index.php", "new index"}});
  fs::remove(tree.Path("updates/version"));
  EXPECT_EQ(tree.RunUpdater(), 1);
  EXPECT_EQ(tree.HostStarted(), "1.0.0\n");
  EXPECT_EQ(tree.Read("server/html/index.php"), "old index");
  EXPECT_EQ(tree.Read("conf/global.ini"), kConfiguration);
  EXPECT_TRUE(fs::exists(tree.Path("updates/2.0.0.zip")));
}

}  // namespace
