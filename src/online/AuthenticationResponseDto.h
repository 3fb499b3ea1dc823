#pragma once

#include "online/Preference.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// The service's reply to a sign-in or registration. Fields the client does not read are ignored.
class AuthenticationResponseDto {
public:
    std::string session_id;
    std::string player_id;
    // Absent when the reply carries no list: the stored preferences then stay as they are.
    std::optional<std::vector<Preference>> preferences;
    std::string username;
    // Absent when the service sent an empty address.
    std::optional<std::string> email_address;
    bool confirmed_email = false;

    // Nothing when the text is not such an object.
    static std::optional<AuthenticationResponseDto> FromJson(std::string_view json);
};

} // namespace Velmora
