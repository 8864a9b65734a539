// Signed update packages through the updater program: an install holding the publisher's key installs a
// package only when its signature verifies, and deletes one that does not, writing nothing outside its
// update folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "platform/ed25519.h"
#include "support/program_run.h"
#include "support/temp_folder.h"
#include "update/package_signature.h"

namespace fs = std::filesystem;

namespace {

struct KeyPair {
  std::string secret, public_;
  KeyPair() { EXPECT_TRUE(GenerateEd25519Key(secret, public_)); }
};

// An install tree with the built updater, a stand-in host noting its start, the publisher's key, and a
// package 2.0.0 (zipped with the zip tool) that replaces the start page and the host.
class SignedInstall {
 public:
  explicit SignedInstall(const KeyPair& publisher) {
    fs::copy_file(fs::path(EXAMHOST_BINARY_DIR) / "src/programs/update/update", Path("update"));
    WriteProgram(folder_, "examhost", "1.0.0");
    folder_.Write("conf/global.ini", "[download]\npath=updates\n[version]\nversion=1.0.0\n");
    folder_.Write("conf/update-key.pub", ToHex(publisher.public_) + "\n");
    folder_.Write("server/html/index.php", "old index");
    folder_.Write("updates/version", "2.0.0");
    TempFolder content;
    content.Write("server/html/index.php", "new index");
    WriteProgram(content, "examhost", "2.0.0");
    std::string command = "cd '" + content.Native() + "' && zip -q -r -X '" + Path("updates/2.0.0.zip").string() + "' .";
    EXPECT_EQ(std::system(command.c_str()), 0);
  }

  fs::path Path(const std::string& relative) const { return fs::path(folder_.Native()) / relative; }
  std::string Read(const std::string& relative) const { return folder_.Read(relative); }

  void SignWith(const KeyPair& key) const {
    std::string signature;
    ASSERT_TRUE(SignEd25519(key.secret, PackageDigest(Read("updates/2.0.0.zip")), signature));
    folder_.Write("updates/2.0.0.zip.sig", ToHex(signature) + "\n");
  }

  // Runs the updater: its exit status and the version of the host it started again (which notes it in a
  // file once it runs).
  std::pair<int, std::string> RunUpdater() const {
    int status = RunCommand("'" + Path("update").string() + "' 2>/dev/null").status;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Read("host-started").empty() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return {status, Read("host-started")};
  }

  // Every file outside the update folder with its bytes, but for the note of the host's start.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder_.Native())) {
      std::string relative = fs::relative(entry.path(), folder_.Native()).string();
      if (relative.rfind("updates", 0) != 0 && relative != "host-started")
        files[relative] = entry.is_regular_file() ? Read(relative) : "<dir>";
    }
    return files;
  }

 private:
  static void WriteProgram(const TempFolder& folder, const std::string& name, const std::string& version) {
    fs::permissions(folder.Write(name, "#!/bin/sh\necho " + version + " > host-started\n"), fs::perms(0755));
  }

  TempFolder folder_;
};

TEST(SignedUpdate, AGoodSignatureInstalls) {
  KeyPair publisher;
  SignedInstall install(publisher);
  install.SignWith(publisher);
  EXPECT_EQ(install.RunUpdater(), std::make_pair(0, std::string("2.0.0\n")));
  EXPECT_EQ(install.Read("server/html/index.php"), "new index");
  EXPECT_FALSE(fs::exists(install.Path("updates/2.0.0.zip")));
  EXPECT_FALSE(fs::exists(install.Path("updates/2.0.0.zip.sig")));
}

TEST(SignedUpdate, WrongKeyTamperedPackageOrMissingSignatureIsRefusedAndDeleted) {
  enum Fault { WRONG_KEY, TAMPERED, MISSING };
  for (Fault fault : {WRONG_KEY, TAMPERED, MISSING}) {
    SCOPED_TRACE(fault);
    KeyPair publisher, other;
    SignedInstall install(publisher);
    if (fault != MISSING) install.SignWith(fault == WRONG_KEY ? other : publisher);
    if (fault == TAMPERED) std::ofstream(install.Path("updates/2.0.0.zip"), std::ios::app) << "x";
    std::map<std::string, std::string> before = install.Files();

    EXPECT_EQ(install.RunUpdater(), std::make_pair(1, std::string("1.0.0\n")));
    EXPECT_EQ(install.Files(), before);
    EXPECT_FALSE(fs::exists(install.Path("updates/2.0.0.zip")));
    EXPECT_FALSE(fs::exists(install.Path("updates/2.0.0.zip.sig")));
    EXPECT_FALSE(fs::exists(install.Path("updates/staging")));
  }
}

}  // namespace
