/*
 * Checks that an update package is accepted only with a matching Ed25519 signature beside it, and
 * how the publisher's key is read from the installation. Fresh key pairs are made on each run, and
 * one real signature over the package digest serves the whole table.
 */
#include "update/package_signature.h"

#include <gtest/gtest.h>

#include "platform/ed25519.h"
#include "support/temp_folder.h"

namespace {

TEST(PackageSignature, VerifiesOnlyTheSignedPackageWithItsKey) {
  std::string secret, key, otherSecret, otherKey, signature;
  ASSERT_TRUE(GenerateEd25519Key(secret, key));
  ASSERT_TRUE(GenerateEd25519Key(otherSecret, otherKey));
  ASSERT_TRUE(SignEd25519(secret, PackageDigest("package bytes"), signature));
  const struct {
    const char* name;
    std::string package;
    const char* signatureText;  // nullptr: no signature file
    std::string key;
    bool valid;
  } cases[] = {
      {"good", "package bytes", "", key, true},
      {"other key", "package bytes", "", otherKey, false},
      {"tampered", "package bytes!", "", key, false},
      {"no signature", "package bytes", nullptr, key, false},
      {"not hexadecimal", "package bytes", "zz", key, false},
      {"no key", "package bytes", "", "", false},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    folder.Write("2.0.zip", c.package);
    // An empty signatureText stands for the real signature, written in hexadecimal with a line
    // end; "zz" is written as it is.
    if (c.signatureText) folder.Write("2.0.zip.sig", *c.signatureText ? c.signatureText : ToHex(signature) + "\r\n");
    EXPECT_EQ(PackageSignatureValid(folder.Inside() + "\\2.0.zip", c.key), c.valid) << c.name;
  }
}

TEST(PackageSignature, PublisherKeyFile) {
  TempFolder install;
  EXPECT_FALSE(ReadPublisherKey(install.Inside()));  // no key: unsigned updates as before
  install.Write("conf/update-key.pub", std::string(64, 'a') + "\n");
  // 64 hexadecimal digits give 32 bytes, each "aa" pair becoming 0xaa. An absent file yields no
  // value, whereas an unusable one yields an empty key.
  EXPECT_EQ(ReadPublisherKey(install.Inside()), std::string(32, '\xaa'));
  install.Write("conf/update-key.pub", "not a key");
  EXPECT_EQ(ReadPublisherKey(install.Inside()), "");  // present but unusable: nothing verifies
}

}  // namespace
