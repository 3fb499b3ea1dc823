#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::LocalService::Secrets {

// Must run once before any other call here; false when the crypto library cannot start.
bool Initialise();

// A salted argon2id hash in the library's self-describing text form; nothing when hashing failed
// (out of memory).
std::optional<std::string> HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);

// Letters and digits from the system's secure random source; cookie-safe.
std::string RandomToken(std::size_t length);

// The hex digest under which a high-entropy secret (session id, sign-in token) is stored and looked up.
std::string Digest(std::string_view secret);

} // namespace Velmora::LocalService::Secrets
