#pragma once

#include <cstdint>
#include <string>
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

    // A score of one catalogue scenario with what the high-score board shows of it.
    struct Ranked {
        std::string version;
        // The account's full name, its user name when it gave none, empty for an anonymous score.
        std::string playerName;
        std::int64_t score = 0;
        std::int64_t savedAt = 0;
    };

    explicit ScoreStore(Database& database);

    bool Add(const Score& score);
    // In the order they were saved.
    std::vector<Score> All();
    // The scores of every version of catalogue scenario `simsId`, highest first; equal scores in the
    // order they were saved.
    std::vector<Ranked> ForScenario(std::int64_t simsId);

private:
    Database& database;
};

} // namespace Velmora::LocalService
