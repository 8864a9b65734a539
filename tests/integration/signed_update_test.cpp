// Signed update packages through the updater program: an install holding the publisher's key installs a
// package only when its signature verifies, and deletes one that does not, writing nothing outside its
// update folder. On Linux and, with the Windows updater, under Wine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "integration/update_install_tree.h"
#include "platform/ed25519.h"
#include "update/package_signature.h"

namespace fs = std::filesystem;

namespace {

struct KeyPair {
  std::string secret, public_;
  KeyPair() { EXPECT_TRUE(GenerateEd25519Key(secret, public_)); }
};

// An install tree holding the publisher's key, with a package 2.0.0 that replaces the start page and the host.
class SignedInstall : public InstallTree {
 public:
  explicit SignedInstall(const KeyPair& publisher)
      : InstallTree({{"server/html/index.php", "new index"}, {kHostImage, HostProgram("2.0.0"), 0100755}}) {
    Write("conf/update-key.pub", ToHex(publisher.public_) + "\n");
  }

  void SignWith(const KeyPair& key) const {
    std::string signature;
    ASSERT_TRUE(SignEd25519(key.secret, PackageDigest(Read("updates/2.0.0.zip")), signature));
    Write("updates/2.0.0.zip.sig", ToHex(signature) + "\n");
  }
};

TEST(SignedUpdate, AGoodSignatureInstalls) {
  KeyPair publisher;
  SignedInstall install(publisher);
  install.SignWith(publisher);
  EXPECT_EQ(install.RunUpdater(), 0);
  EXPECT_EQ(install.HostStarted(), "2.0.0\n");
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

    EXPECT_EQ(install.RunUpdater(), 1);
    EXPECT_EQ(install.HostStarted(), "1.0.0\n");
    EXPECT_EQ(install.Files(), before);
    EXPECT_FALSE(fs::exists(install.Path("updates/2.0.0.zip")));
    EXPECT_FALSE(fs::exists(install.Path("updates/2.0.0.zip.sig")));
    EXPECT_FALSE(fs::exists(install.Path("updates/staging")));
  }
}

}  // namespace
