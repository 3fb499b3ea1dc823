#pragma once

#include <string>
#include <utility>

namespace Velmora {

// The signed-in user as the service knows them. The session id rides in the session cookie; it is
// never written to a log.
class AuthenticationInfo {
public:
    std::string email;
    std::string sessionId;
    std::string username;
    bool confirmedEmail = false;

    AuthenticationInfo(std::string username, std::string email, std::string sessionId, bool confirmedEmail)
        : email(std::move(email)), sessionId(std::move(sessionId)), username(std::move(username)),
          confirmedEmail(confirmedEmail) {}
};

} // namespace Velmora
