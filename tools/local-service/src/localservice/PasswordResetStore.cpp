/*
 * Keeps one password_resets row per request, so repeated requests by an account add up instead of
 * replacing each other.
 */
#include "localservice/PasswordResetStore.h"

#include "localservice/Database.h"

namespace Velmora::LocalService {

PasswordResetStore::PasswordResetStore(Database& database) : database(database) {}

bool PasswordResetStore::Record(std::int64_t accountId, std::int64_t now) {
    auto insert = database.Prepare("INSERT INTO password_resets (account_id, requested_at) VALUES (?1, ?2)");
    return insert.Bind(1, accountId).Bind(2, now).Run();
}

int PasswordResetStore::CountFor(std::int64_t accountId) {
    // COUNT gives a row even for an account without requests, so the 0 below covers a step that
    // yields none.
    auto select = database.Prepare("SELECT COUNT(*) FROM password_resets WHERE account_id = ?1");
    select.Bind(1, accountId);
    return select.Step() ? static_cast<int>(select.Int(0)) : 0;
}

} // namespace Velmora::LocalService
