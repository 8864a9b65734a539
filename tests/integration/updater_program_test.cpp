// The updater program, run as it is installed (update_install_tree.h). The same cases run on Linux and,
// with the Windows updater, under Wine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "integration/update_install_tree.h"
#include "platform/filesystem_path.h"
#include "programs/update/install_package.h"

namespace fs = std::filesystem;

namespace {

// The host's note proves that the new program was in place before the restart, since the old one
// would have written 1.0.0.
TEST(UpdaterProgram, InstallsThePackageSetsTheVersionAndRestartsTheNewHost) {
  InstallTree tree({{kHostImage, HostProgram("2.0.0"), 0100755},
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
  // The whole text is compared: only the version value may change, while the comment line and the
  // other section stay as they were.
  EXPECT_EQ(tree.Read("conf/global.ini"), "; sample\n[download]\npath=updates\n[version]\nversion=2.0.0\n");
  EXPECT_FALSE(fs::exists(tree.Path("updates/2.0.0.zip")));
  EXPECT_FALSE(fs::exists(tree.Path("updates/staging")));
  EXPECT_FALSE(fs::exists(tree.Path("updates/backup")));
}

// In the cases with a bad entry it comes after two good ones, so an updater that placed files
// before checking the whole package would leave a difference in Files().
TEST(UpdaterProgram, ADamagedOrUnsafePackageChangesNothingAndTheOldHostComesBack) {
  const ZipEntry good{"server/html/index.php", "new index"};
  const ZipEntry host{kHostImage, HostProgram("2.0.0"), 0100755};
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
    // Works because the entry is stored without compression, so its text appears in the zip. The
    // replacement is also 7 bytes long, so every offset and size still holds and only the checksum
    // disagrees.
    if (std::string(c.name) == "damaged") bytes.replace(bytes.find("DAMAGED"), 7, "changed");
    // Cuts off the end of the zip, where its central directory is.
    if (std::string(c.name) == "truncated") bytes.resize(bytes.size() / 2);
    std::ofstream(package, std::ios::binary) << bytes;
    std::map<std::string, std::string> before = tree.Files();

    EXPECT_EQ(tree.RunUpdater(), 1);
    EXPECT_EQ(tree.HostStarted(), "1.0.0\n");
    EXPECT_EQ(tree.Files(), before);
    // Files() sees nothing above the install folder, so this looks there directly. Both
    // "../escaped.txt" and "server/../../escaped.txt" would land at this path.
    EXPECT_FALSE(fs::exists(tree.Path("../escaped.txt")));
    EXPECT_FALSE(fs::exists(package));  // useless: the next start downloads it afresh
  }
}

// Sets the unpacked size recorded for `name` in both its local and its central header.
void ForgeUnpackedSize(std::string& zip, const std::string& name, uint32_t size) {
  // Visits each place where the signature occurs and patches it only if `name` follows at its
  // offset, so a chance match inside file data is passed over. The name is compared as a prefix: a
  // longer name beginning with it would be patched as well.
  auto patch = [&](const std::string& signature, size_t sizeOffset, size_t nameOffset) {
    for (size_t at = zip.find(signature); at != std::string::npos; at = zip.find(signature, at + 1)) {
      if (zip.compare(at + nameOffset, name.size(), name) != 0) continue;
      // Zip numbers are little-endian: 1000 is 0x3E8 and is written as E8 03 00 00.
      for (int i = 0; i < 4; ++i) zip[at + sizeOffset + i] = static_cast<char>(size >> (8 * i));
    }
  };
  // A local header holds the unpacked size at byte 22 and the name at byte 30; in the central
  // header they are at 24 and 46. Both are patched so that the two agree on the forged size.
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
    // Makes sure the zeros really were deflated, as otherwise the package would not unpack far
    // beyond its size.
    ASSERT_LT(bytes.size(), 1u << 20);
    if (forged) ForgeUnpackedSize(bytes, "server/html/zeros.bin", 1000);
    std::ofstream(package, std::ios::binary) << bytes;
    std::map<std::string, std::string> before = tree.Files();

    fs::path updates = tree.Path("updates");
    // Called directly instead of through RunUpdater, because the exit code alone would not tell
    // which check refused the package.
    InstallOutcome outcome = InstallPackage(InsidePathOf(updates.parent_path()), InsidePathOf(updates));
    EXPECT_FALSE(outcome.installed);
    EXPECT_TRUE(outcome.packageUseless);
    // The announced 64 MiB is refused for its total. A forged 1000 bytes looks harmless in the
    // headers, so that package is caught by the data outgrowing its header.
    EXPECT_NE(outcome.reason.find(forged ? "larger than its header says" : "unpacks to more than"), std::string::npos)
        << outcome.reason;
    EXPECT_EQ(tree.Files(), before);
    EXPECT_FALSE(fs::exists(tree.Path("updates/staging")));
  }
}

// The earlier entries cover each kind of change to undo: a replaced page, a replaced host and new
// folders. As Files() lists folders, docs and docs/new must be gone again too.
TEST(UpdaterProgram, AFileThatCannotBePutInPlaceTakesBackWhatWasAlreadyPlaced) {
  // "data" is a folder of the install tree, so the last entry cannot take its place.
  InstallTree tree({{"server/html/index.php", "new index"},
                    {kHostImage, HostProgram("2.0.0"), 0100755},
                    {"docs/new/readme.txt", "new folders"},
                    {"data", "a file"}});
  fs::create_directories(tree.Path("data"));
  std::ofstream(tree.Path("data/results.txt")) << "kept";
  std::map<std::string, std::string> before = tree.Files();
  EXPECT_EQ(tree.RunUpdater(), 1);
  EXPECT_EQ(tree.HostStarted(), "1.0.0\n");
  EXPECT_EQ(tree.Files(), before);
  // Unlike a damaged package, this one is kept: the obstacle is in the install tree, not in the
  // zip.
  EXPECT_TRUE(fs::exists(tree.Path("updates/2.0.0.zip")));
}

// The constructor writes the marker, so it is removed here. The complete zip alone is not enough
// to start an install, and it is not treated as useless either.
TEST(UpdaterProgram, WithoutAVersionMarkerNothingIsInstalledAndThePackageKept) {
  InstallTree tree(std::vector<ZipEntry>{{"server/html/index.php", "new index"}});
  fs::remove(tree.Path("updates/version"));
  EXPECT_EQ(tree.RunUpdater(), 1);
  EXPECT_EQ(tree.HostStarted(), "1.0.0\n");
  EXPECT_EQ(tree.Read("server/html/index.php"), "old index");
  EXPECT_EQ(tree.Read("conf/global.ini"), kUpdateConfiguration);
  EXPECT_TRUE(fs::exists(tree.Path("updates/2.0.0.zip")));
}

}  // namespace
