/*
 * Lets a signed-in user see whether the e-mail address is confirmed, change it or have the mail
 * sent again, and confirms an address when the mailed link is opened. The link route asks for no
 * sign-in, since the browser that opens it need not hold the client's session; its token alone
 * names the address.
 */
#include "localservice/routes/RouteGroups.h"

#include "localservice/AccountRules.h"
#include "localservice/ApiRouter.h"
#include "localservice/ConfirmationMail.h"
#include "localservice/FormFields.h"
#include "localservice/HttpReplies.h"
#include "localservice/RequestChecks.h"
#include "localservice/ServiceContext.h"
#include "localservice/ServiceLog.h"

#include <httplib.h>

namespace Velmora::LocalService {

namespace {

// A refused update is also sent with status 200; the client tells it apart by `successful` and
// shows the message.
void ReplyUpdate(httplib::Response& response, bool successful, std::string_view message, bool emailChanged) {
    ReplyJson(response, 200,
              {{"successful", successful}, {"message", message}, {"email_changed", emailChanged}});
}

void UpdateEmail(ServiceContext& context, const Account& account, const std::string& newEmail,
                 httplib::Response& response) {
    if (!IsValidEmail(newEmail))
        return ReplyUpdate(response, false, "You must enter a valid email address.", false);
    const auto holder = context.accounts.FindByEmail(newEmail);
    // Finding the caller's own account is no conflict: it is how a plain resend arrives.
    if (holder && holder->id != account.id)
        return ReplyUpdate(response, false, "That email address is already registered.", false);
    // Only two cases are left here: nobody holds the address, so it changes, or the caller does,
    // so just the mail is sent.
    const bool changed = !holder;
    if (changed && !context.accounts.ChangeEmail(account.id, newEmail)) return;
    // The new address is passed separately because `account` was read before the change.
    SendConfirmationMail(context, account, newEmail);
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

    // The link of a confirmation mail, opened in a browser.
    router.Get("confirm_email", [&context](const httplib::Request& request, httplib::Response& response) {
        const auto email = context.emailConfirmations.Redeem(request.get_param_value("token"));
        // An unknown token and an address that can no longer be marked get the same answer, and
        // the second step runs only if the first gave an address.
        if (!email || !context.accounts.MarkEmailConfirmed(*email)) {
            response.status = 404;
            response.set_content("This confirmation link is not valid: it was used already, or the address "
                                 "has changed since.\n",
                                 "text/plain; charset=utf-8");
            return;
        }
        context.log.Notice("e-mail address " + *email + " confirmed through its link");
        response.set_content("Thank you: your e-mail address " + *email + " is confirmed.\n",
                             "text/plain; charset=utf-8");
    });

    router.Post("update_email_and_resend_confirmation",
                [&context](const httplib::Request& request, httplib::Response& response) {
                    const auto account = SignedInAccount(context, request);
                    if (!account) return ReplyNotSignedIn(response);
                    // A missing field is treated as an empty address and goes through the same
                    // validity check.
                    UpdateEmail(context, *account, FormField(request, "new_email").value_or(""), response);
                });
}

} // namespace Velmora::LocalService
