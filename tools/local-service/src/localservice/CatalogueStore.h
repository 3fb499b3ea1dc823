#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::LocalService {

class Database;

// The catalogue's ids: each package file gets a scenario id (`sims_id`) the first time it is listed,
// and each version it carries gets a version id (`simv_id`); both stay the same across starts.
class CatalogueStore {
public:
    struct Ids {
        std::int64_t simsId = 0;
        std::int64_t simvId = 0;
    };

    explicit CatalogueStore(Database& database);

    // Nothing when a statement failed.
    std::optional<Ids> Register(std::string_view package, std::string_view version);
    // The package file that version `simvId` was listed from.
    std::optional<std::string> FindPackage(std::int64_t simvId);

private:
    Database& database;
};

} // namespace Velmora::LocalService
