/*
 * Keeps one payload per account and uid in the session_logs table; Save overwrites and Find reads
 * back.
 */
#include "localservice/SessionLogStore.h"

#include "localservice/Database.h"

namespace Velmora::LocalService {

SessionLogStore::SessionLogStore(Database& database) : database(database) {}

bool SessionLogStore::Save(std::int64_t accountId, std::string_view uid, std::string_view payload,
                           std::int64_t now) {
    // The conflict clause needs a unique key over account_id and uid. A repeat also takes the
    // newer received_at.
    auto upsert = database.Prepare(
        "INSERT INTO session_logs (account_id, uid, payload, received_at) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (account_id, uid) DO UPDATE SET payload = excluded.payload, received_at = "
        "excluded.received_at");
    return upsert.Bind(1, accountId).Bind(2, uid).Bind(3, payload).Bind(4, now).Run();
}

std::optional<std::string> SessionLogStore::Find(std::int64_t accountId, std::string_view uid) {
    auto select = database.Prepare("SELECT payload FROM session_logs WHERE account_id = ?1 AND uid = ?2");
    select.Bind(1, accountId).Bind(2, uid);
    // A failed query ends here too, so nullopt does not prove that the log is absent.
    if (!select.Step()) return std::nullopt;
    return select.Text(0);
}

} // namespace Velmora::LocalService
