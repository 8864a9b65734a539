/*
 * Checks a package against a detached Ed25519 signature, with key and signature both stored as
 * hexadecimal text. ReadHexFile decodes either file through FromHex, and PackageSignatureValid
 * verifies the signature over the package's SHA-512 digest rather than over its bytes.
 */
#include "update/package_signature.h"

#include "platform/ed25519.h"
#include "platform/files.h"
#include "platform/hex_digit.h"

namespace {

std::optional<std::string> ReadHexFile(const std::string& path) {
  std::string text;
  if (!ReadFileBytes(path, text)) return std::nullopt;
  return FromHex(text);
}

}  // namespace

std::string ToHex(std::string_view bytes) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string text;
  // Unsigned, so that the shift gives an index from 0 to 15 for bytes of 0x80 and above too.
  for (unsigned char byte : bytes) {
    text += DIGITS[byte >> 4];
    text += DIGITS[byte & 15];
  }
  return text;
}

// Blank text yields an empty value, not nullopt, so ReadPublisherKey checks the length itself. As
// an example, "af" becomes 10 * 16 + 15 = 175.
std::optional<std::string> FromHex(std::string_view text) {
  size_t first = text.find_first_not_of(" \t\r\n");
  size_t last = text.find_last_not_of(" \t\r\n");
  text = first == std::string_view::npos ? std::string_view() : text.substr(first, last - first + 1);
  if (text.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (size_t i = 0; i < text.size(); i += 2) {
    int high = HexDigitValue(text[i]), low = HexDigitValue(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

std::optional<std::string> ReadPublisherKey(const std::string& installFolder) {
  std::string path = installFolder + "\\" + std::string(PUBLISHER_KEY_FILE);
  if (!PathExists(path)) return std::nullopt;
  std::optional<std::string> key = ReadHexFile(path);
  // An unreadable or wrongly sized key must not become nullopt: SignatureAccepted takes nullopt as
  // "no key" and would accept every package.
  return key && key->size() == ED25519_PUBLIC_KEY_SIZE ? *key : std::string();
}

std::string SignaturePath(const std::string& packagePath) { return packagePath + std::string(SIGNATURE_SUFFIX); }

std::string PackageDigest(const std::string& packageBytes) { return Sha512(packageBytes); }

bool PackageSignatureValid(const std::string& packagePath, const std::string& publicKey) {
  std::optional<std::string> signature = ReadHexFile(SignaturePath(packagePath));
  std::string package;
  return signature && ReadFileBytes(packagePath, package) && VerifyEd25519(publicKey, PackageDigest(package), *signature);
}
