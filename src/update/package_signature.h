#pragma once
// Signed update packages. An install that holds its publisher's public key (conf\update-key.pub: the 32
// bytes of an Ed25519 key as 64 hexadecimal digits) installs only packages whose signature file
// (<version>.zip.sig: the 64-byte Ed25519 signature of the zip's SHA-512 digest, as 128 hexadecimal
// digits) verifies with it.
// Without the key file packages are taken unsigned, as before.
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view PUBLISHER_KEY_FILE = "conf\\update-key.pub";
inline constexpr std::string_view SIGNATURE_SUFFIX = ".sig";

// The install's key: nullopt without a key file; an empty text for a key file that holds no valid key, with
// which nothing verifies.
std::optional<std::string> ReadPublisherKey(const std::string& installFolder);

std::string SignaturePath(const std::string& packagePath);

// What the publisher signs: the digest of the package's bytes.
std::string PackageDigest(const std::string& packageBytes);

// True when the package's signature file holds a signature of the package made with the key.
bool PackageSignatureValid(const std::string& packagePath, const std::string& publicKey);

// Text forms of keys and signatures: lowercase hexadecimal; FromHex ignores surrounding blanks and line
// ends and gives nullopt for anything else that is not a pair of hexadecimal digits.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);
