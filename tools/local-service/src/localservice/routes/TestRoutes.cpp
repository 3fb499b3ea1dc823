#include "localservice/routes/RouteGroups.h"

#include "localservice/ApiRouter.h"
#include "localservice/FormFields.h"
#include "localservice/HttpReplies.h"
#include "localservice/RequestChecks.h"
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

    // What releasing a client build through the operator's site does.
    router.TestPost("publish_build",
                    [&context](const httplib::Request& request, httplib::Response& response) {
                        if (!IsKnownSimulation(context, request)) return ReplyUnknownSimulation(response);
                        const auto number = FormInteger(request, "build");
                        if (!number) return ReplyMessage(response, 400, "A build needs a number");
                        const ClientBuild build{*number, FormField(request, "url").value_or("")};
                        if (!context.simulations.SetBuild(*FormInteger(request, "simulationID"),
                                                          FormField(request, "platform").value_or(""), build))
                            return;
                        ReplyMessage(response, 200, "Build published");
                    });
}

} // namespace Velmora::LocalService
