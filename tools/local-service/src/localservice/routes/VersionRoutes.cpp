#include "localservice/routes/RouteGroups.h"

#include "localservice/ApiRouter.h"
#include "localservice/FormFields.h"
#include "localservice/HttpReplies.h"
#include "localservice/RequestChecks.h"
#include "localservice/ServiceContext.h"

#include <httplib.h>

#include <string>

namespace Velmora::LocalService {

void AddVersionRoutes(ApiRouter& router, ServiceContext& context) {
    // Asked before anyone signs in.
    router.Post("current_version", [&context](const httplib::Request& request, httplib::Response& response) {
        if (!IsKnownSimulation(context, request)) return ReplyUnknownSimulation(response);
        const auto build = context.simulations.FindBuild(*FormInteger(request, "simulationID"),
                                                         FormField(request, "platform").value_or(""));
        if (!build) return ReplyMessage(response, 400, "Simulation or platform not recognised");
        ReplyJson(response, 200, {{"currentBuild", std::to_string(build->number)}, {"url", build->url}});
    });
}

} // namespace Velmora::LocalService
