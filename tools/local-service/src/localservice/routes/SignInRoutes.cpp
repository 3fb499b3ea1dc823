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

} // namespace

void AddSignInRoutes(ApiRouter& router, ServiceContext& context) {
    router.Post("player_login", [&context](const httplib::Request& request, httplib::Response& response) {
        const auto username = FormField(request, "player_name");
        const auto password = FormField(request, "password");
        if (IsMissing(username) || IsMissing(password)) return ReplyNotEnoughInformation(response);
        if (!IsKnownSimulation(context, request)) return ReplyUnknownSimulation(response);
        const auto account = context.accounts.FindByUsername(*username);
        if (!account || !account->passwordHash || !Secrets::VerifyPassword(*account->passwordHash, *password))
            return ReplyLoginFailed(response);
        ReplySignedIn(context, response, *account, 200, FormField(request, "persistent") == "true");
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
