/*
 * Creates, renews and removes session rows keyed by a digest, so the id itself goes to the caller
 * and is not written to the table. Start and Resume measure inactivity from last_seen against the
 * time the caller passes in, and Resume moves last_seen forward for a live session.
 */
#include "localservice/SessionStore.h"

#include "localservice/Database.h"
#include "localservice/Secrets.h"

namespace Velmora::LocalService {

SessionStore::SessionStore(Database& database) : database(database) {}

std::string SessionStore::Start(std::int64_t accountId, std::int64_t now, std::int64_t maxInactivitySeconds) {
    auto purge = database.Prepare("DELETE FROM sessions WHERE last_seen < ?1");
    // A row exactly at the limit survives, as it does in Resume: with now 10000 and a limit of
    // 900, last_seen 9100 stays and 9099 goes.
    purge.Bind(1, now - maxInactivitySeconds).Run();
    std::string sessionId = Secrets::RandomToken(IdLength);
    // ?3 fills both times, so a new session starts with last_seen equal to created_at.
    auto insert = database.Prepare(
        "INSERT INTO sessions (session_digest, account_id, created_at, last_seen) VALUES (?1, ?2, ?3, ?3)");
    if (!insert.Bind(1, Secrets::Digest(sessionId)).Bind(2, accountId).Bind(3, now).Run()) return {};
    return sessionId;
}

std::optional<std::int64_t> SessionStore::Resume(std::string_view sessionId, std::int64_t now,
                                                 std::int64_t maxInactivitySeconds) {
    const std::string digest = Secrets::Digest(sessionId);
    auto select = database.Prepare("SELECT account_id, last_seen FROM sessions WHERE session_digest = ?1");
    select.Bind(1, digest);
    if (!select.Step()) return std::nullopt;
    const std::int64_t accountId = select.Int(0);
    if (now - select.Int(1) > maxInactivitySeconds) {
        End(sessionId);
        return std::nullopt;
    }
    auto touch = database.Prepare("UPDATE sessions SET last_seen = ?2 WHERE session_digest = ?1");
    touch.Bind(1, digest).Bind(2, now).Run();
    return accountId;
}

void SessionStore::End(std::string_view sessionId) {
    auto remove = database.Prepare("DELETE FROM sessions WHERE session_digest = ?1");
    remove.Bind(1, Secrets::Digest(sessionId)).Run();
}

} // namespace Velmora::LocalService
