/*
 * Stores a new confirmation token first and only then sends and logs the link built from it, so
 * that no mail goes out when storing the token failed.
 */
#include "localservice/ConfirmationMail.h"

#include "localservice/Account.h"
#include "localservice/ServiceContext.h"
#include "localservice/ServiceLog.h"

namespace Velmora::LocalService {

void SendConfirmationMail(ServiceContext& context, const Account& account, const std::string& email) {
    const std::string token = context.emailConfirmations.Issue(account.id, email, context.Now());
    if (token.empty()) {
        context.log.Error("no confirmation link could be stored for account '" + account.username + "'");
        return;
    }
    // The address ends in a slash, so the path starts without one. LocalService::Bind sets it, so
    // links are usable only after that call.
    const std::string link = context.address + "api/confirm_email?token=" + token;
    context.mail.Send(email, "Confirm your e-mail address",
                      "Hello " + account.username +
                          ",\n\nplease confirm your e-mail address by opening this link:\n\n" + link + "\n");
    context.log.Notice("confirmation link for account '" + account.username + "': " + link);
}

} // namespace Velmora::LocalService
