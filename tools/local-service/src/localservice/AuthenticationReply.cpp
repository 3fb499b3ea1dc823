/*
 * Signs an account in without checking any credentials itself: it stores a session first, then
 * sets the cookies, then writes the JSON record from the account and its preferences.
 */
#include "localservice/AuthenticationReply.h"

#include "localservice/Cookies.h"
#include "localservice/HttpReplies.h"
#include "localservice/ServiceContext.h"

#include <httplib.h>

#include <string>

namespace Velmora::LocalService {

void ReplySignedIn(ServiceContext& context, httplib::Response& response, const Account& account, int status,
                   bool rememberDevice) {
    const std::int64_t now = context.Now();
    const std::string sessionId =
        context.sessions.Start(account.id, now, context.settings.maxInactivitySeconds);
    // Without a session id there is nothing to answer with. Returning here leaves the response
    // untouched, and the router answers 500 for the failed statement.
    if (sessionId.empty()) return;
    Cookies::Set(response, Cookies::SessionName, sessionId);
    if (rememberDevice) {
        const std::string token = context.loginTokens.Issue(account.id, now);
        if (token.empty()) return;
        // Unlike the session cookie above, this one carries a lifetime, so it can outlast the
        // client's session.
        Cookies::Set(response, Cookies::LoginTokenName, token, LoginTokenStore::LifetimeSeconds);
    }

    auto preferences = nlohmann::ordered_json::array();
    for (const auto& [name, value] : context.preferences.ForAccount(account.id))
        preferences.push_back({{"simp_name", name}, {"plap_value", value}});
    ReplyJson(response, status,
              {{"session_id", sessionId},
               {"player_id", std::to_string(account.id)},
               {"username", account.username},
               {"email_address", account.email.value_or("")},
               {"confirmed_email", account.emailConfirmed},
               {"guest", account.guest},
               {"preferences", std::move(preferences)}});
}

} // namespace Velmora::LocalService
