/*
 * Issues and redeems sign-in tokens. Only a token's digest reaches login_tokens, so the plain
 * token exists solely in what Issue returns, and Redeem must digest its input to find the row.
 */
#include "localservice/LoginTokenStore.h"

#include "localservice/Database.h"
#include "localservice/Secrets.h"

namespace Velmora::LocalService {

LoginTokenStore::LoginTokenStore(Database& database) : database(database) {}

std::string LoginTokenStore::Issue(std::int64_t accountId, std::int64_t now) {
    auto purge = database.Prepare("DELETE FROM login_tokens WHERE expires_at <= ?1");
    purge.Bind(1, now).Run();
    std::string token = Secrets::RandomToken(TokenLength);
    auto insert = database.Prepare("INSERT INTO login_tokens (token_digest, account_id, created_at, "
                                   "expires_at) VALUES (?1, ?2, ?3, ?4)");
    if (!insert.Bind(1, Secrets::Digest(token))
             .Bind(2, accountId)
             .Bind(3, now)
             .Bind(4, now + LifetimeSeconds)
             .Run())
        return {};
    return token;
}

std::optional<std::int64_t> LoginTokenStore::Redeem(std::string_view token, std::int64_t now) {
    // The strict comparison complements the purge in Issue: a token issued at 1000 expires at
    // 2593000, redeems at 2592999, and from 2593000 on is refused here even if no later Issue has
    // deleted its row.
    auto select =
        database.Prepare("SELECT account_id FROM login_tokens WHERE token_digest = ?1 AND expires_at > ?2");
    select.Bind(1, Secrets::Digest(token)).Bind(2, now);
    if (!select.Step()) return std::nullopt;
    return select.Int(0);
}

} // namespace Velmora::LocalService
