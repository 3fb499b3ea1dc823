/*
 * Keeps accounts in the accounts table and turns its rows into Account values. The finders share
 * one SELECT text and one row reader, and give nothing when no row matches. Except for the
 * accepted agreement, the updates use the database's change count to tell whether they reached an
 * account. No method opens a transaction; grouping several calls is up to the caller.
 */
#include "localservice/AccountStore.h"

#include "localservice/Database.h"

#include <string>

namespace Velmora::LocalService {

namespace {

// Ends in WHERE so that each finder can add its condition. ReadAccount goes by column position, so
// a column added in the middle shifts the indexes there.
constexpr std::string_view selectAccount = "SELECT account_id, username, email, first_name, last_name, "
                                           "password_hash, email_confirmed, email_bouncy, "
                                           "accepted_agreement, guest FROM accounts WHERE ";

Account ReadAccount(const Statement& row) {
    Account account;
    account.id = row.Int(0);
    account.username = row.Text(1);
    account.email = row.OptionalText(2);
    account.firstName = row.Text(3);
    account.lastName = row.Text(4);
    account.passwordHash = row.OptionalText(5);
    account.emailConfirmed = row.Int(6) != 0;
    account.emailBouncy = row.Int(7) != 0;
    account.acceptedAgreement = row.OptionalText(8);
    account.guest = row.Int(9) != 0;
    return account;
}

} // namespace

AccountStore::AccountStore(Database& database) : database(database) {}

// The id, the bouncy flag and the accepted agreement of the given account are not stored; the
// table supplies them for a new row.
std::optional<std::int64_t> AccountStore::Create(const Account& account, std::int64_t now) {
    // Taken names and addresses are a normal answer here, not a database failure.
    auto insert =
        database.Prepare("INSERT INTO accounts (username, email, first_name, last_name, password_hash, "
                         "email_confirmed, guest, "
                         "created_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT DO NOTHING");
    insert.Bind(1, account.username)
        .BindOptional(2, account.email)
        .Bind(3, account.firstName)
        .Bind(4, account.lastName)
        .BindOptional(5, account.passwordHash)
        .Bind(6, std::int64_t{account.emailConfirmed})
        .Bind(7, std::int64_t{account.guest})
        .Bind(8, now);
    // On a conflict the statement succeeds without inserting a row. Without the change count,
    // LastInsertId could then hand back the id of an earlier insert.
    if (!insert.Run() || database.Changes() == 0) return std::nullopt;
    return database.LastInsertId();
}

std::optional<Account> AccountStore::FindById(std::int64_t id) {
    auto select = database.Prepare(std::string(selectAccount) + "account_id = ?1");
    select.Bind(1, id);
    if (!select.Step()) return std::nullopt;
    return ReadAccount(select);
}

std::optional<Account> AccountStore::FindByUsername(std::string_view username) {
    return FindWhere("username = ?1", username);
}

std::optional<Account> AccountStore::FindByEmail(std::string_view email) {
    return FindWhere("email = ?1", email);
}

// The condition becomes part of the SQL text, so it must be a fixed fragment containing ?1; the
// value itself is bound.
std::optional<Account> AccountStore::FindWhere(std::string_view condition, std::string_view value) {
    auto select = database.Prepare(std::string(selectAccount) + std::string(condition));
    select.Bind(1, value);
    if (!select.Step()) return std::nullopt;
    return ReadAccount(select);
}

bool AccountStore::ChangeEmail(std::int64_t id, std::string_view email) {
    auto update = database.Prepare(
        "UPDATE accounts SET email = ?2, email_confirmed = 0, email_bouncy = 0 WHERE account_id = ?1");
    // The count is read only after a successful run, as it would otherwise belong to an earlier
    // statement. Zero means that no account has this id.
    return update.Bind(1, id).Bind(2, email).Run() && database.Changes() > 0;
}

bool AccountStore::MarkEmailConfirmed(std::string_view email) {
    auto update =
        database.Prepare("UPDATE accounts SET email_confirmed = 1, email_bouncy = 0 WHERE email = ?1");
    // SQLite counts matched rows even if their values stay the same, so confirming an address
    // twice gives true both times.
    return update.Bind(1, email).Run() && database.Changes() > 0;
}

bool AccountStore::MarkEmailBouncy(std::string_view email, bool bouncy) {
    auto update = database.Prepare("UPDATE accounts SET email_bouncy = ?2 WHERE email = ?1");
    return update.Bind(1, email).Bind(2, std::int64_t{bouncy}).Run() && database.Changes() > 0;
}

bool AccountStore::SetAcceptedAgreement(std::int64_t id, std::string_view version) {
    auto update = database.Prepare("UPDATE accounts SET accepted_agreement = ?2 WHERE account_id = ?1");
    // The result says only that the statement ran: an id without an account gives true as well.
    return update.Bind(1, id).Bind(2, version).Run();
}

} // namespace Velmora::LocalService
