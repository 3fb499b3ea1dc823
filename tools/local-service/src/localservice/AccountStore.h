#pragma once

#include "localservice/Account.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Velmora::LocalService {

class Database;

class AccountStore {
public:
    explicit AccountStore(Database& database);

    // The new account's id; nothing when the name or address is taken or the insert failed.
    std::optional<std::int64_t> Create(const Account& account, std::int64_t now);
    std::optional<Account> FindById(std::int64_t id);
    // User names and addresses match without regard to case.
    std::optional<Account> FindByUsername(std::string_view username);
    std::optional<Account> FindByEmail(std::string_view email);

    // A new address starts unconfirmed and not bouncing.
    bool ChangeEmail(std::int64_t id, std::string_view email);
    // Whether an account holds the address.
    bool MarkEmailConfirmed(std::string_view email);
    bool MarkEmailBouncy(std::string_view email, bool bouncy);
    bool SetAcceptedAgreement(std::int64_t id, std::string_view version);

private:
    std::optional<Account> FindWhere(std::string_view condition, std::string_view value);

    Database& database;
};

} // namespace Velmora::LocalService
