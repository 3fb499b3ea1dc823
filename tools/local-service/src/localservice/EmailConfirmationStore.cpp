/*
 * Issues one-time tokens for confirming an address and redeems them; the table holds digests, so
 * the token itself leaves this class only as the result of Issue.
 */
#include "localservice/EmailConfirmationStore.h"

#include "localservice/Database.h"
#include "localservice/Secrets.h"

namespace Velmora::LocalService {

namespace {
constexpr std::size_t TokenLength = 32;
}

EmailConfirmationStore::EmailConfirmationStore(Database& database) : database(database) {}

std::string EmailConfirmationStore::Issue(std::int64_t accountId, const std::string& email,
                                          std::int64_t now) {
    const std::string token = Secrets::RandomToken(TokenLength);
    auto insert = database.Prepare("INSERT INTO email_confirmations (token_digest, account_id, email, "
                                   "created_at) VALUES (?1, ?2, ?3, ?4)");
    return insert.Bind(1, Secrets::Digest(token)).Bind(2, accountId).Bind(3, email).Bind(4, now).Run() ? token
                                                                                                       : "";
}

std::optional<std::string> EmailConfirmationStore::Redeem(const std::string& token) {
    // The table can be searched only by digest, so the presented token is hashed the same way as
    // in Issue.
    const std::string digest = Secrets::Digest(token);
    auto select = database.Prepare("SELECT email FROM email_confirmations WHERE token_digest = ?1");
    select.Bind(1, digest);
    if (!select.Step()) return std::nullopt;
    std::string email = select.Text(0);
    auto remove = database.Prepare("DELETE FROM email_confirmations WHERE token_digest = ?1");
    // A token that could not be deleted counts as not redeemed; otherwise the same link could
    // confirm twice.
    if (!remove.Bind(1, digest).Run()) return std::nullopt;
    return email;
}

} // namespace Velmora::LocalService
