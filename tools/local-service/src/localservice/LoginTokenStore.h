#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::LocalService {

class Database;

// Remembered sign-ins: long-lived tokens that sign a device in again without the password.
class LoginTokenStore {
public:
    // The clients read the token cookie as exactly this many characters.
    static constexpr std::size_t TokenLength = 39;
    static constexpr std::int64_t LifetimeSeconds = 30 * 24 * 60 * 60;

    explicit LoginTokenStore(Database& database);

    // The new token; empty when it could not be stored.
    std::string Issue(std::int64_t accountId, std::int64_t now);
    // The account of a token that has not expired.
    std::optional<std::int64_t> Redeem(std::string_view token, std::int64_t now);

private:
    Database& database;
};

} // namespace Velmora::LocalService
