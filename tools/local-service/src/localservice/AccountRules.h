#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::LocalService {

struct Registration {
    std::string username;
    std::string firstName;
    std::string lastName;
    std::string email;
    std::string password;
};

// The service checks what the registration menu checks, so a client that skips the menu's checks (or
// an older one) cannot store what the menu would refuse. The first problem's message, or nothing.
std::optional<std::string> RegistrationProblem(const Registration& registration);
bool IsValidEmail(std::string_view email);

} // namespace Velmora::LocalService
