/*
 * Stores agreement versions and treats the row with the highest agreement_id as the current one.
 */
#include "localservice/AgreementStore.h"

#include "localservice/Database.h"

namespace Velmora::LocalService {

AgreementStore::AgreementStore(Database& database) : database(database) {}

bool AgreementStore::Publish(const Agreement& agreement, std::int64_t now) {
    // Deleting and inserting, instead of updating, gives a republished version a new agreement_id,
    // which is what Current sorts by; published_at plays no part in that. If the delete fails, the
    // insert is not tried.
    auto remove = database.Prepare("DELETE FROM agreements WHERE version = ?1");
    auto insert =
        database.Prepare("INSERT INTO agreements (version, content, published_at) VALUES (?1, ?2, ?3)");
    return remove.Bind(1, agreement.version).Run() &&
           insert.Bind(1, agreement.version).Bind(2, agreement.content).Bind(3, now).Run();
}

std::optional<Agreement> AgreementStore::Current() {
    auto select =
        database.Prepare("SELECT version, content FROM agreements ORDER BY agreement_id DESC LIMIT 1");
    if (!select.Step()) return std::nullopt;
    return Agreement{select.Text(0), select.Text(1)};
}

bool AgreementStore::Exists(std::string_view version) {
    auto select = database.Prepare("SELECT 1 FROM agreements WHERE version = ?1");
    select.Bind(1, version);
    return select.Step();
}

} // namespace Velmora::LocalService
