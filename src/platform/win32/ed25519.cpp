#include "platform/ed25519.h"

// The Windows build has no signature library yet (Debian's libgcrypt-mingw-w64-dev is the way to add
// one). Until then nothing verifies: an install holding a publisher's key refuses every package rather
// than taking one unchecked; without a key, updates work as before.
std::string Sha512(const std::string&) { return std::string(); }

bool GenerateEd25519Key(std::string&, std::string&) { return false; }

bool SignEd25519(const std::string&, const std::string&, std::string&) { return false; }

bool VerifyEd25519(const std::string&, const std::string&, const std::string&) { return false; }
