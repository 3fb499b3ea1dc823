#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Velmora::LocalService {

// One account row. Guests have neither a password nor an e-mail address.
struct Account {
    std::int64_t id = 0;
    std::string username;
    std::optional<std::string> email;
    std::string firstName;
    std::string lastName;
    std::optional<std::string> passwordHash;
    bool emailConfirmed = false;
    bool emailBouncy = false;
    std::optional<std::string> acceptedAgreement;
    bool guest = false;
};

} // namespace Velmora::LocalService
