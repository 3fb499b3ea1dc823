/*
 * Appends scores and reads them back, either raw in saving order or as the ranked board of one
 * scenario. The board is joined together at query time, so it shows an account's present name, not
 * the one it had when the score was saved.
 */
#include "localservice/ScoreStore.h"

#include "localservice/Database.h"

namespace Velmora::LocalService {

ScoreStore::ScoreStore(Database& database) : database(database) {}

bool ScoreStore::Add(const Score& score) {
    auto insert = database.Prepare("INSERT INTO scores (account_id, simulation_id, simv_id, score, saved_at) "
                                   "VALUES (?1, ?2, ?3, ?4, ?5)");
    return insert.Bind(1, score.accountId)
        .Bind(2, score.simulationId)
        .Bind(3, score.simvId)
        .Bind(4, score.score)
        .Bind(5, score.savedAt)
        .Run();
}

std::vector<ScoreStore::Score> ScoreStore::All() {
    auto select = database.Prepare(
        "SELECT account_id, simulation_id, simv_id, score, saved_at FROM scores ORDER BY score_id");
    std::vector<Score> scores;
    while (select.Step())
        scores.push_back({select.Int(0), select.Int(1), select.Int(2), select.Int(3), select.Int(4)});
    return scores;
}

std::vector<ScoreStore::Ranked> ScoreStore::ForScenario(std::int64_t simsId) {
    // The name falls through three steps: two empty names join to " ", trim to '' and become NULL,
    // so the user name is taken; without an account row that is NULL too, leaving ''. The LEFT
    // JOIN keeps such anonymous scores, while the plain join drops scores whose simv_id is not in
    // the catalogue.
    auto select = database.Prepare(
        "SELECT v.version, COALESCE(NULLIF(TRIM(a.first_name || ' ' || a.last_name), ''), a.username, ''), "
        "s.score, s.saved_at FROM scores s JOIN catalogue_versions v ON v.simv_id = s.simv_id "
        "LEFT JOIN accounts a ON a.account_id = s.account_id WHERE v.sims_id = ?1 "
        "ORDER BY s.score DESC, s.score_id");
    select.Bind(1, simsId);
    std::vector<Ranked> scores;
    while (select.Step())
        scores.push_back({select.Text(0), select.Text(1), select.Int(2), select.Int(3)});
    return scores;
}

} // namespace Velmora::LocalService
