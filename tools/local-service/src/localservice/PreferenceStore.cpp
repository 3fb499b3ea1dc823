/*
 * Keeps one value per account and name in the preferences table, each save being a single
 * statement that inserts or overwrites.
 */
#include "localservice/PreferenceStore.h"

#include "localservice/Database.h"

namespace Velmora::LocalService {

PreferenceStore::PreferenceStore(Database& database) : database(database) {}

bool PreferenceStore::Save(std::int64_t accountId, std::string_view name, std::string_view value) {
    // The conflict target needs the table's primary key on (account_id, name); excluded.value is
    // the value this insert brought.
    auto upsert = database.Prepare("INSERT INTO preferences (account_id, name, value) VALUES (?1, ?2, ?3) "
                                   "ON CONFLICT (account_id, name) DO UPDATE SET value = excluded.value");
    return upsert.Bind(1, accountId).Bind(2, name).Bind(3, value).Run();
}

std::vector<std::pair<std::string, std::string>> PreferenceStore::ForAccount(std::int64_t accountId) {
    // The column has SQLite's default binary collation, so capitals sort first: "Zoom" comes
    // before "audio".
    auto select = database.Prepare("SELECT name, value FROM preferences WHERE account_id = ?1 ORDER BY name");
    select.Bind(1, accountId);
    std::vector<std::pair<std::string, std::string>> preferences;
    while (select.Step())
        preferences.emplace_back(select.Text(0), select.Text(1));
    return preferences;
}

} // namespace Velmora::LocalService
