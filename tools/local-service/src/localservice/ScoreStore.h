#pragma once

#include <cstdint>
#include <vector>

namespace Velmora::LocalService {

class Database;

// Scores learners reached in catalogue scenario versions.
class ScoreStore {
public:
    struct Score {
        // 0 when nobody was signed in.
        std::int64_t accountId = 0;
        std::int64_t simulationId = 0;
        std::int64_t simvId = 0;
        std::int64_t score = 0;
        std::int64_t savedAt = 0;
    };

    explicit ScoreStore(Database& database);

    bool Add(const Score& score);
    // In the order they were saved.
    std::vector<Score> All();

private:
    Database& database;
};

} // namespace Velmora::LocalService
