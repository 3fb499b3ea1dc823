#include "localservice/Secrets.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <semaphore>
#include <thread>

namespace Velmora::LocalService::Secrets {

namespace {

// Each hash maps and fills 64 MiB of its own. Run side by side in one process they contend for its
// memory map, so that past a few at once each only gets slower; the gate also bounds their memory.
class HashGate {
public:
    HashGate() { slots.acquire(); }
    ~HashGate() { slots.release(); }

private:
    static inline std::counting_semaphore<> slots{
        static_cast<std::ptrdiff_t>(std::max(2u, std::thread::hardware_concurrency() / 4))};
};

} // namespace

bool Initialise() {
    return sodium_init() >= 0;
}

std::optional<std::string> HashPassword(std::string_view password) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const HashGate gate;
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return std::string(hash.data());
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    const HashGate gate;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string RandomToken(std::size_t length) {
    static constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string token(length, '\0');
    for (char& c : token)
        c = alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    return token;
}

std::string Digest(std::string_view secret) {
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    std::array<char, crypto_generichash_BYTES * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return std::string(hex.data());
}

} // namespace Velmora::LocalService::Secrets
