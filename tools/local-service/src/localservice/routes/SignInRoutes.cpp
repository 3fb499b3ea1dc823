#include "localservice/routes/RouteGroups.h"

#include "localservice/ApiRouter.h"
#include "localservice/AuthenticationReply.h"
#include "localservice/Cookies.h"
#include "localservice/FormFields.h"
#include "localservice/HttpReplies.h"
#include "localservice/RequestChecks.h"
#include "localservice/Secrets.h"
#include "localservice/ServiceContext.h"

#include <httplib.h>

namespace Velmora::LocalService {

namespace {

bool IsMissing(const std::optional<std::string>& field) {
    return !field || field->empty();
}

void ReplyNotEnoughInformation(httplib::Response& response) {
    ReplyMessage(response, 401, "Did not supply enough information");
}

void ReplyLoginFailed(httplib::Response& response) {
    ReplyMessage(response, 403, "Login failed");
}

// The password is not checked, so the reply tells a guesser nothing about it.
void ReplyWait(httplib::Response& response, std::int64_t seconds) {
    response.set_header("Retry-After", std::to_string(seconds));
    ReplyMessage(response, 403,
                 "Too many failed sign-ins; wait " + std::to_string(seconds) +
                     (seconds == 1 ? " second" : " seconds") + " and try again");
}

// The account is read and the session started under the store's lock; the password hash, the slow
// part, is checked between the two without it.
void SignInWithPassword(ServiceContext& context, const httplib::Request& request, httplib::Response& response,
                        const Exclusive& exclusive) {
    const auto username = FormField(request, "player_name");
    const auto password = FormField(request, "password");
    if (IsMissing(username) || IsMissing(password)) return ReplyNotEnoughInformation(response);
    const std::string& address = request.remote_addr;
    if (const auto wait = context.signInThrottle.SecondsToWait(*username, address, context.Now()))
        return ReplyWait(response, wait);
    bool knownSimulation = false;
    std::optional<Account> account;
    if (!exclusive([&] {
            knownSimulation = IsKnownSimulation(context, request);
            if (knownSimulation) account = context.accounts.FindByUsername(*username);
        }))
        return;
    if (!knownSimulation) return ReplyUnknownSimulation(response);
    if (!account || !account->passwordHash || !Secrets::VerifyPassword(*account->passwordHash, *password)) {
        context.signInThrottle.RecordFailure(*username, address, context.Now());
        return ReplyLoginFailed(response);
    }
    context.signInThrottle.RecordSuccess(*username);
    exclusive(
        [&] { ReplySignedIn(context, response, *account, 200, FormField(request, "persistent") == "true"); });
}

} // namespace

void AddSignInRoutes(ApiRouter& router, ServiceContext& context) {
    router.PostStaged("player_login", [&context](const httplib::Request& request, httplib::Response& response,
                                                 const Exclusive& exclusive) {
        SignInWithPassword(context, request, response, exclusive);
    });

    router.Post("login_token", [&context](const httplib::Request& request, httplib::Response& response) {
        const auto token = FormField(request, "persistent_login_token");
        if (IsMissing(token)) return ReplyNotEnoughInformation(response);
        if (!IsKnownSimulation(context, request)) return ReplyUnknownSimulation(response);
        const auto accountId = context.loginTokens.Redeem(*token, context.Now());
        const auto account = accountId ? context.accounts.FindById(*accountId) : std::nullopt;
        if (!account) return ReplyLoginFailed(response);
        ReplySignedIn(context, response, *account, 200, false);
    });

    // Always 200: clients sign out again on 401 or 403, so refusing a sign-out would never end. The
    // remembered sign-in token stays valid; the device decides whether to forget it.
    router.Get("logout", [&context](const httplib::Request& request, httplib::Response& response) {
        if (const auto sessionId = Cookies::Read(request, Cookies::SessionName))
            context.sessions.End(*sessionId);
        Cookies::Expire(response, Cookies::SessionName);
        ReplyMessage(response, 200, "Logged out");
    });
}

} // namespace Velmora::LocalService
