#include "localservice/routes/RouteGroups.h"

#include "localservice/AccountRules.h"
#include "localservice/ApiRouter.h"
#include "localservice/FormFields.h"
#include "localservice/HttpReplies.h"
#include "localservice/RequestChecks.h"
#include "localservice/ServiceContext.h"
#include "localservice/ServiceLog.h"

#include <httplib.h>

namespace Velmora::LocalService {

namespace {

void ReplyUpdate(httplib::Response& response, bool successful, std::string_view message, bool emailChanged) {
    ReplyJson(response, 200,
              {{"successful", successful}, {"message", message}, {"email_changed", emailChanged}});
}

void UpdateEmail(ServiceContext& context, const Account& account, const std::string& newEmail,
                 httplib::Response& response) {
    if (!IsValidEmail(newEmail))
        return ReplyUpdate(response, false, "You must enter a valid email address.", false);
    const auto holder = context.accounts.FindByEmail(newEmail);
    if (holder && holder->id != account.id)
        return ReplyUpdate(response, false, "That email address is already registered.", false);
    const bool changed = !holder;
    if (changed && !context.accounts.ChangeEmail(account.id, newEmail)) return;
    context.log.Notice("confirmation e-mail for account '" + account.username + "' to " + newEmail +
                       " not sent (the local service sends no mail)");
    ReplyUpdate(response, true, "", changed);
}

} // namespace

void AddEmailConfirmationRoutes(ApiRouter& router, ServiceContext& context) {
    router.Post(
        "check_email_confirmation", [&context](const httplib::Request& request, httplib::Response& response) {
            const auto account = SignedInAccount(context, request);
            if (!account) return ReplyNotSignedIn(response);
            ReplyJson(response, 200,
                      {{"email_confirmed", account->emailConfirmed}, {"email_bouncy", account->emailBouncy}});
        });

    router.Post("update_email_and_resend_confirmation",
                [&context](const httplib::Request& request, httplib::Response& response) {
                    const auto account = SignedInAccount(context, request);
                    if (!account) return ReplyNotSignedIn(response);
                    UpdateEmail(context, *account, FormField(request, "new_email").value_or(""), response);
                });
}

} // namespace Velmora::LocalService
