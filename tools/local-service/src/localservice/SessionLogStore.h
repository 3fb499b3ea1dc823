#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::LocalService {

class Database;

// Activity logs received from the clients, one per account and log id.
class SessionLogStore {
public:
    explicit SessionLogStore(Database& database);

    // A log sent again (the client retries until it sees the acknowledgement) replaces the stored copy.
    bool Save(std::int64_t accountId, std::string_view uid, std::string_view payload, std::int64_t now);
    std::optional<std::string> Find(std::int64_t accountId, std::string_view uid);

private:
    Database& database;
};

} // namespace Velmora::LocalService
