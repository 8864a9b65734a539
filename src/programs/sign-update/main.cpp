// The publisher's signing tool for update packages:
//   examhost-sign keygen SECRET-KEY-FILE    makes a key pair: the secret key into the file (readable by its
//                                           owner only), the public key into SECRET-KEY-FILE.pub, which
//                                           goes into installs as conf/update-key.pub
//   examhost-sign sign SECRET-KEY-FILE PACKAGE   writes PACKAGE.sig
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "base/diagnostics.h"
#include "platform/ed25519.h"
#include "platform/files.h"
#include "update/package_signature.h"

namespace {

int Fail(const std::string& message) {
  Diagnose(message);
  return 1;
}

OsStatus WriteText(const std::string& nativePath, const std::string& text) {
  return ReplaceFileAtomically(InsidePath(nativePath), text + "\n");
}

// "cannot write <file>: <cause>" for a failed write.
int WriteFailed(const std::string& nativePath, const OsStatus& written) {
  return Fail("cannot write " + nativePath + ": " + written.error().message());
}

int MakeKeys(const std::string& secretFile) {
  std::string secretKey, publicKey;
  if (!GenerateEd25519Key(secretKey, publicKey)) return Fail("cannot generate a key");
  // Created empty and private first, so the secret key is never readable by others.
  if (OsStatus written = WriteText(secretFile, ""); !written) return WriteFailed(secretFile, written);
  std::filesystem::permissions(secretFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  if (OsStatus written = WriteText(secretFile, ToHex(secretKey)); !written) return WriteFailed(secretFile, written);
  if (OsStatus written = WriteText(secretFile + ".pub", ToHex(publicKey)); !written)
    return WriteFailed(secretFile + ".pub", written);
  std::printf("%s\n", ToHex(publicKey).c_str());
  return 0;
}

int Sign(const std::string& secretFile, const std::string& package) {
  std::string text, bytes, signature;
  std::optional<std::string> secretKey;
  if (ReadFileBytes(InsidePath(secretFile), text)) secretKey = FromHex(text);
  if (!secretKey || secretKey->size() != ED25519_SECRET_KEY_SIZE) return Fail("no secret key in " + secretFile);
  if (OsStatus read = ReadFileBytes(InsidePath(package), bytes); !read)
    return Fail("cannot read " + package + ": " + read.error().message());
  if (!SignEd25519(*secretKey, PackageDigest(bytes), signature)) return Fail("cannot sign " + package);
  std::string signatureFile = package + std::string(SIGNATURE_SUFFIX);
  if (OsStatus written = WriteText(signatureFile, ToHex(signature)); !written)
    return WriteFailed(signatureFile, written);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string command = argc > 1 ? argv[1] : "";
  if (command == "keygen" && argc == 3) return MakeKeys(argv[2]);
  if (command == "sign" && argc == 4) return Sign(argv[2], argv[3]);
  Diagnose("usage: examhost-sign keygen SECRET-KEY-FILE");
  Diagnose("usage: examhost-sign sign SECRET-KEY-FILE PACKAGE");
  return 2;
}
