#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velmora::LocalService {

class Database;

class PreferenceStore {
public:
    explicit PreferenceStore(Database& database);

    // Replaces the value an account had under the name.
    bool Save(std::int64_t accountId, std::string_view name, std::string_view value);
    // Name and value pairs, by name.
    std::vector<std::pair<std::string, std::string>> ForAccount(std::int64_t accountId);

private:
    Database& database;
};

} // namespace Velmora::LocalService
