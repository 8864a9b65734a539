/*
 * Makes Ed25519 keys, signs and verifies messages, and computes SHA-512 digests with libgcrypt.
 * Keys and signatures are raw bytes in strings, packed into S-expressions for each operation. The
 * public functions run the shared one-time set-up before their first library call.
 */
#include "platform/ed25519.h"

#include <gcrypt.h>
#include <mutex>

namespace {

constexpr size_t kPartSize = 32;

// libgcrypt needs the version check before its other functions are used; call_once makes threads
// that arrive together wait until the set-up is done.
void InitialiseLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    gcry_check_version(nullptr);
    gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
  });
}

// Frees an S-expression when it goes out of scope.
struct Sexp {
  // Stays null when a build fails, which the release accepts. A copy of this struct would release
  // the same expression twice.
  gcry_sexp_t value = nullptr;
  ~Sexp() { gcry_sexp_release(value); }
};

// The bytes of the named token's value; libgcrypt may prefix a public point with 0x40.
std::string TokenBytes(gcry_sexp_t list, const char* name) {
  Sexp token{gcry_sexp_find_token(list, name, 0)};
  size_t length = 0;
  const char* data = token.value ? gcry_sexp_nth_data(token.value, 1, &length) : nullptr;
  // The data points into the token's memory, so it is copied before the token is released on
  // return.
  std::string bytes = data ? std::string(data, length) : std::string();
  // Only a 33-byte value loses its first byte; a 32-byte value that happens to begin with 0x40
  // stays whole.
  if (bytes.size() == kPartSize + 1 && bytes[0] == 0x40) bytes.erase(0, 1);
  return bytes;
}

}  // namespace

std::string Sha512(const std::string& bytes) {
  InitialiseLibrary();
  std::string digest(gcry_md_get_algo_dlen(GCRY_MD_SHA512), '\0');
  gcry_md_hash_buffer(GCRY_MD_SHA512, digest.data(), bytes.data(), bytes.size());
  return digest;
}

bool GenerateEd25519Key(std::string& secretKey, std::string& publicKey) {
  InitialiseLibrary();
  Sexp parameters, key;
  // The library calls return 0 for success, so the first failure skips the rest.
  if (gcry_sexp_build(&parameters.value, nullptr, "(genkey (ecc (curve Ed25519) (flags eddsa)))") ||
      gcry_pk_genkey(&key.value, parameters.value))
    return false;
  std::string seed = TokenBytes(key.value, "d"), point = TokenBytes(key.value, "q");
  if (seed.size() != kPartSize || point.size() != kPartSize) return false;
  // The seed comes first and the public point second; SignEd25519 reads d and q from these
  // positions. Both outputs stay untouched on failure.
  secretKey = seed + point;
  publicKey = point;
  return true;
}

bool SignEd25519(const std::string& secretKey, const std::string& message, std::string& signature) {
  // The message length is passed on as an int, so the limit must not exceed what an int holds.
  if (secretKey.size() != ED25519_SECRET_KEY_SIZE || message.size() > ED25519_MAX_MESSAGE) return false;
  InitialiseLibrary();
  Sexp key, data, result;
  if (gcry_sexp_build(&key.value, nullptr, "(private-key (ecc (curve Ed25519) (flags eddsa) (q %b) (d %b)))",
                      int(kPartSize), secretKey.data() + kPartSize, int(kPartSize), secretKey.data()) ||
      gcry_sexp_build(&data.value, nullptr, "(data (flags eddsa) (hash-algo sha512) (value %b))",
                      int(message.size()), message.data()) ||
      gcry_pk_sign(&result.value, data.value, key.value))
    return false;
  std::string r = TokenBytes(result.value, "r"), s = TokenBytes(result.value, "s");
  if (r.size() != kPartSize || s.size() != kPartSize) return false;
  // VerifyEd25519 splits the signature in this order, r in bytes 0 to 31 and s from byte 32.
  signature = r + s;
  return true;
}

bool VerifyEd25519(const std::string& publicKey, const std::string& message, const std::string& signature) {
  if (publicKey.size() != ED25519_PUBLIC_KEY_SIZE || signature.size() != ED25519_SIGNATURE_SIZE ||
      message.size() > ED25519_MAX_MESSAGE)
    return false;
  InitialiseLibrary();
  Sexp key, data, value;
  // True only when all four calls return 0, so a failed build gives false just as a wrong
  // signature does.
  return !gcry_sexp_build(&key.value, nullptr, "(public-key (ecc (curve Ed25519) (flags eddsa) (q %b)))",
                          int(kPartSize), publicKey.data()) &&
         !gcry_sexp_build(&data.value, nullptr, "(data (flags eddsa) (hash-algo sha512) (value %b))",
                          int(message.size()), message.data()) &&
         !gcry_sexp_build(&value.value, nullptr, "(sig-val (eddsa (r %b) (s %b)))", int(kPartSize),
                          signature.data(), int(kPartSize), signature.data() + kPartSize) &&
         !gcry_pk_verify(value.value, data.value, key.value);
}
