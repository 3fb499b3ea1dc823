#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Velmora::LocalService {

class Database;

// The links of confirmation mails: each names one address of one account by a random token, stored
// only as its digest, and confirms it once.
class EmailConfirmationStore {
public:
    explicit EmailConfirmationStore(Database& database);

    // The new link's token; empty when it could not be stored.
    std::string Issue(std::int64_t accountId, const std::string& email, std::int64_t now);
    // The address the token confirms, used up; nothing for an unknown or used token.
    std::optional<std::string> Redeem(const std::string& token);

private:
    Database& database;
};

} // namespace Velmora::LocalService
