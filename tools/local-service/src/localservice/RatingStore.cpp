/*
 * Appends ratings to their table and reads them all back. Nothing is replaced, so an account that
 * rates the same version twice has two rows.
 */
#include "localservice/RatingStore.h"

#include "localservice/Database.h"

namespace Velmora::LocalService {

RatingStore::RatingStore(Database& database) : database(database) {}

bool RatingStore::Add(const Rating& rating) {
    auto insert =
        database.Prepare("INSERT INTO ratings (account_id, simulation_id, simv_id, rating, saved_at) "
                         "VALUES (?1, ?2, ?3, ?4, ?5)");
    return insert.Bind(1, rating.accountId)
        .Bind(2, rating.simulationId)
        .Bind(3, rating.simvId)
        .Bind(4, rating.rating)
        .Bind(5, rating.savedAt)
        .Run();
}

std::vector<RatingStore::Rating> RatingStore::All() {
    // SQLite assigns rating_id on insert, which gives the order of saving. The columns must stay
    // in the order of Rating's fields, which are filled by position.
    auto select = database.Prepare(
        "SELECT account_id, simulation_id, simv_id, rating, saved_at FROM ratings ORDER BY rating_id");
    std::vector<Rating> ratings;
    while (select.Step())
        ratings.push_back({select.Int(0), select.Int(1), select.Int(2), select.Int(3), select.Int(4)});
    return ratings;
}

} // namespace Velmora::LocalService
