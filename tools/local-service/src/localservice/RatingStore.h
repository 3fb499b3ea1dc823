#pragma once

#include <cstdint>
#include <vector>

namespace Velmora::LocalService {

class Database;

// Stars learners gave catalogue scenario versions.
class RatingStore {
public:
    struct Rating {
        // 0 when nobody was signed in.
        std::int64_t accountId = 0;
        std::int64_t simulationId = 0;
        std::int64_t simvId = 0;
        std::int64_t rating = 0;
        std::int64_t savedAt = 0;
    };

    explicit RatingStore(Database& database);

    bool Add(const Rating& rating);
    // In the order they were saved.
    std::vector<Rating> All();

private:
    Database& database;
};

} // namespace Velmora::LocalService
