#pragma once
// Ed25519 signatures (libgcrypt, on Windows Debian's MinGW build of it). Keys and signatures are raw bytes:
// a secret key of 64 bytes (the 32-byte seed followed by the public key), a public key of 32, a signature of
// 64. Messages are short (at most ED25519_MAX_MESSAGE bytes, a limit of libgcrypt's): sign the Sha512
// digest of anything longer.
#include <string>

inline constexpr size_t ED25519_SECRET_KEY_SIZE = 64;
inline constexpr size_t ED25519_PUBLIC_KEY_SIZE = 32;
inline constexpr size_t ED25519_SIGNATURE_SIZE = 64;
inline constexpr size_t ED25519_MAX_MESSAGE = 65535;

// The SHA-512 digest (64 bytes) of the bytes.
std::string Sha512(const std::string& bytes);

bool GenerateEd25519Key(std::string& secretKey, std::string& publicKey);
bool SignEd25519(const std::string& secretKey, const std::string& message, std::string& signature);
// False also for a key or signature of the wrong size, or a message too long.
bool VerifyEd25519(const std::string& publicKey, const std::string& message, const std::string& signature);
