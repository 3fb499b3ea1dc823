#include "localservice/routes/RouteGroups.h"

#include "localservice/AccountRules.h"
#include "localservice/ApiRouter.h"
#include "localservice/AuthenticationReply.h"
#include "localservice/ConfirmationMail.h"
#include "localservice/FormFields.h"
#include "localservice/HttpReplies.h"
#include "localservice/RequestChecks.h"
#include "localservice/Secrets.h"
#include "localservice/ServiceContext.h"
#include "localservice/ServiceLog.h"

#include <httplib.h>

namespace Velmora::LocalService {

namespace {

constexpr int GuestNameAttempts = 5;
constexpr std::size_t GuestNameSuffixLength = 10;

Registration ReadRegistration(const httplib::Request& request) {
    return Registration{
        FormField(request, "player_name").value_or(""), FormField(request, "first_name").value_or(""),
        FormField(request, "last_name").value_or(""), FormField(request, "email").value_or(""),
        FormField(request, "password").value_or("")};
}

void RegisterGuest(ServiceContext& context, const httplib::Request& request, httplib::Response& response) {
    if (!IsKnownSimulation(context, request)) return ReplyUnknownSimulation(response);
    // A guest has no password and no address: the remembered sign-in is the only way back, and there is
    // nothing to confirm.
    Account guest;
    guest.guest = true;
    guest.emailConfirmed = true;
    for (int attempt = 0; attempt < GuestNameAttempts; ++attempt) {
        guest.username = "guest_" + Secrets::RandomToken(GuestNameSuffixLength);
        if (const auto id = context.accounts.Create(guest, context.Now())) {
            guest.id = *id;
            return ReplySignedIn(context, response, guest, 201, true);
        }
    }
    ReplyMessage(response, 412, "Could not create a guest account");
}

// The checks and the insert run under the store's lock; the password is hashed between them without it.
// A name or address taken meanwhile is still refused by the insert.
void RegisterPlayer(ServiceContext& context, const httplib::Request& request, httplib::Response& response,
                    const Exclusive& exclusive) {
    const Registration registration = ReadRegistration(request);
    bool knownSimulation = false;
    std::optional<std::string> refusal;
    if (!exclusive([&] {
            knownSimulation = IsKnownSimulation(context, request);
            if (!knownSimulation) return;
            if (const auto problem = RegistrationProblem(registration))
                refusal = *problem;
            else if (context.accounts.FindByUsername(registration.username))
                refusal = "That username is already taken.";
            else if (context.accounts.FindByEmail(registration.email))
                refusal = "That email address is already registered.";
        }))
        return;
    if (!knownSimulation) return ReplyUnknownSimulation(response);
    if (refusal) return ReplyMessage(response, 412, *refusal);
    const auto passwordHash = Secrets::HashPassword(registration.password);
    if (!passwordHash) {
        context.log.Error("password hashing failed");
        return ReplyMessage(response, 500, "Internal server error");
    }

    Account account;
    account.username = registration.username;
    account.email = registration.email;
    account.firstName = registration.firstName;
    account.lastName = registration.lastName;
    account.passwordHash = passwordHash;
    exclusive([&] {
        const auto id = context.accounts.Create(account, context.Now());
        if (!id) return ReplyMessage(response, 412, "That username is already taken.");
        account.id = *id;
        context.log.Notice("registered account '" + account.username + "'");
        SendConfirmationMail(context, account, registration.email);
        ReplySignedIn(context, response, account, 201, false);
    });
}

// The same answer whether or not an account has the address, so the reply tells nobody who is
// registered.
void RequestPasswordReset(ServiceContext& context, const httplib::Request& request,
                          httplib::Response& response) {
    const std::string email = FormField(request, "email").value_or("");
    if (!IsValidEmail(email)) return ReplyJsonString(response, 400, "You must enter a valid email address.");
    if (const auto account = context.accounts.FindByEmail(email)) {
        context.passwordResets.Record(account->id, context.Now());
        context.log.Notice("password reset requested for account '" + account->username + "'");
        context.mail.Send(email, "Password reset",
                          "Hello " + account->username +
                              ",\n\na new password was asked for your account. The local service has no "
                              "page to set one; ask whoever runs it.\n");
    }
    ReplyJsonString(
        response, 200,
        "If an account uses that address, an e-mail with a link to reset its password is on its way.");
}

} // namespace

void AddRegistrationRoutes(ApiRouter& router, ServiceContext& context) {
    router.Post("register_guest", [&context](const httplib::Request& request, httplib::Response& response) {
        RegisterGuest(context, request, response);
    });
    router.PostStaged("register_player", [&context](const httplib::Request& request,
                                                    httplib::Response& response, const Exclusive& exclusive) {
        RegisterPlayer(context, request, response, exclusive);
    });
    router.Post("iforgot", [&context](const httplib::Request& request, httplib::Response& response) {
        RequestPasswordReset(context, request, response);
    });
}

} // namespace Velmora::LocalService
