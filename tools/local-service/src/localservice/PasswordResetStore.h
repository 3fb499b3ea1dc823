#pragma once

#include <cstdint>

namespace Velmora::LocalService {

class Database;

// Password reset requests. The local service sends no mail; the record is what an operator acts on.
class PasswordResetStore {
public:
    explicit PasswordResetStore(Database& database);

    bool Record(std::int64_t accountId, std::int64_t now);
    int CountFor(std::int64_t accountId);

private:
    Database& database;
};

} // namespace Velmora::LocalService
