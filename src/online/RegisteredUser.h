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

    // Records the new user as signed in, with an empty preference list. The agreement check and the
    // first-time setup follow once the registry's sign-in chain takes over this step.
    void SignIn() const;
};

} // namespace Velmora
