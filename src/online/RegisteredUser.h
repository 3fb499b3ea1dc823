#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

// The account record a registration reply carries, and the step that signs its user in.
class RegisteredUser {
public:
    std::string session_id;
    std::string player_id;
    std::string username;
    std::string email_address;
    bool confirmed_email = false;

    // Nothing when the text is not a record with a user name and a session id.
    static std::optional<RegisteredUser> FromJson(std::string_view text);

    // Signs the new user in through the registry's sign-in step, with an empty preference list, so
    // the agreement check, the e-mail confirmation and the first-time setup follow.
    void SignIn() const;
};

} // namespace Velmora
