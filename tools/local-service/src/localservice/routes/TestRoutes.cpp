#include "localservice/routes/RouteGroups.h"

#include "localservice/ApiRouter.h"
#include "localservice/FormFields.h"
#include "localservice/HttpReplies.h"
#include "localservice/ServiceContext.h"

#include <httplib.h>

namespace Velmora::LocalService {

namespace {

void ReplyNoSuchAddress(httplib::Response& response) {
    ReplyMessage(response, 404, "No account has that email address");
}

} // namespace

void AddTestRoutes(ApiRouter& router, ServiceContext& context) {
    // What following the link in the confirmation mail does.
    router.TestPost("confirm_email",
                    [&context](const httplib::Request& request, httplib::Response& response) {
                        if (!context.accounts.MarkEmailConfirmed(FormField(request, "email").value_or("")))
                            return ReplyNoSuchAddress(response);
                        ReplyMessage(response, 200, "Email address confirmed");
                    });

    // What a bounced confirmation mail does; "bouncy" = "false" clears the mark.
    router.TestPost("bounce_email", [&context](const httplib::Request& request, httplib::Response& response) {
        const bool bouncy = FormField(request, "bouncy").value_or("true") != "false";
        if (!context.accounts.MarkEmailBouncy(FormField(request, "email").value_or(""), bouncy))
            return ReplyNoSuchAddress(response);
        ReplyMessage(response, 200,
                     bouncy ? "Email address marked as bouncing" : "Email address delivers again");
    });

    router.TestPost("publish_agreement",
                    [&context](const httplib::Request& request, httplib::Response& response) {
                        const Agreement agreement{FormField(request, "version").value_or(""),
                                                  FormField(request, "content").value_or("")};
                        if (agreement.version.empty())
                            return ReplyMessage(response, 400, "An agreement needs a version");
                        if (!context.agreements.Publish(agreement, context.Now())) return;
                        ReplyMessage(response, 200, "Agreement published");
                    });
}

} // namespace Velmora::LocalService
